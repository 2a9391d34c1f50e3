/*
 * Runs the generate command on one layout file. It stops with an error exit when the load was not
 * whole or, with --strict, when the layout check counts any errors. --dry-run prints the planned
 * changes and writes nothing; otherwise files are generated, and the exit code follows whether the
 * report is complete.
 */
#include "check/layout_check.h"
#include "cli/cli.h"
#include "cli/cli_arguments.h"
#include "cli/cli_editor.h"
#include "cli/gui_on_demand.h"
#include "platform/win1252.h"
#include "qt/gcrypt_hasher.h"
#include "shell/generate_files.h"

namespace pw {

int RunGenerate(CliContext& context, const std::vector<std::string>& arguments) {
    const CommandArguments args(
        arguments, {{"--replace-backups", nullptr}, {"--strict", nullptr}, {"--dry-run", nullptr}}, 1);
    // Started before the load, so the font configuration is read while the layout is, rather than
    // when the first text is measured.
    StartReadingFontConfiguration();
    CliEditor cli(context);
    // No one is there to look at a layout that may have been cut short before it goes to
    // the displays and over its own file.
    if (cli.Load(args.Files()[0]) != LoadOutcome::Whole) {
        context.err << "Nothing generated.\n";
        return kExitError;
    }
    if (args.Has("--strict")) {
        DisplayFonts fonts;
        Editor& editor = cli.editor();
        const std::size_t errors = CountErrors(
            CheckLayout(editor.doc.layout, editor.doc.images.ImageList, editor.textEngine, fonts));
        if (errors > 0) {
            context.err << "The layout has " << errors
                        << " problems that the displays would show (see check). Nothing "
                           "generated.\n";
            return kExitError;
        }
    }
    if (args.Has("--dry-run")) {
        context.out << Win1252ToUtf8(PlannedChanges(cli.editor(), NoProgress()));
        return kExitOk;
    }
    // Preset because the command cannot ask about replacing backups; without the flag the answer
    // is No.
    context.host.answer = args.Has("--replace-backups") ? Answer::Yes : Answer::No;
    GcryptHasher hasher;
    const GenerateReport report = GenerateFiles(cli.editor(), NoProgress(), hasher);
    context.out << Win1252ToUtf8(GenerateSummary(report)) << '\n';
    return report.complete ? kExitOk : kExitError;
}

} // namespace pw
