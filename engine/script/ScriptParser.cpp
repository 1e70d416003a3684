/*
 * Turns script text into a list of timed actions, or into one error for the first bad line.
 * ParseScript cuts the text into numbered lines, Tokenize splits a line into words, and
 * ParseAction reads the time and looks the action up in kActions, whose row gives the argument
 * limits and the builder. Builders index their arguments without checking the count, because
 * ParseAction has compared it with the row first. LoadScriptFile puts a size-limited file read in
 * front of the same path.
 */
#include "engine/script/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// Scripts are small hand-written files; anything bigger is not one.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

struct Token {
    std::string text;
    // Kept once the quotes are stripped, since a quoted token is never taken as a keyword, a
    // number or a TYPE.MEMBER pair.
    bool quoted = false;
};

using Tokens = std::span<const Token>;

// Splits a line into words and "quoted texts" (with \" and \\ escapes); a word starting with '#'
// comments out the rest of the line. Answers the error, empty when the line is well formed.
std::string Tokenize(std::string_view line, std::vector<Token>& tokens) {
    std::size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (true) {
        while (i < line.size() && isSpace(line[i])) ++i;
        // A '#' is tested only where a token would start; inside a word, as in Door#2, it is an
        // ordinary character.
        if (i == line.size() || line[i] == '#') return {};
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            while (i < line.size() && line[i] != '"') {
                // Stepping over the backslash lets the escaped character be added below instead of
                // ending the loop. A backslash before any other character is kept as it is.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                    ++i;
                token.text += line[i++];
            }
            // Reaching the end of the line here means the loop never met a closing quote.
            if (i == line.size()) return "unterminated quoted text";
            ++i;
            if (i < line.size() && !isSpace(line[i])) return "a quoted text must be followed by a space";
        } else {
            while (i < line.size() && !isSpace(line[i])) {
                if (line[i] == '"') return "a quote inside a word (quoted texts stand apart)";
                token.text += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
}

// The whole token has to be a finite number: 1.5 passes, 1.5s fails because from_chars stops at
// the s, and inf parses but is turned down. A leading plus sign is not accepted either.
std::optional<double> ParseNumber(const Token& token) {
    if (token.quoted) return std::nullopt;
    double value = 0;
    const char* end = token.text.data() + token.text.size();
    auto [used, ec] = std::from_chars(token.text.data(), end, value);
    if (ec != std::errc{} || used != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Zero is allowed. The what text opens the error, so one check serves both the action time and the
// drag duration.
Result<double> ParseSeconds(const Token& token, std::string_view what) {
    std::optional<double> value = ParseNumber(token);
    if (!value)
        return Result<double>::Failure(fmt::format("{} \"{}\" is not a number of seconds", what, token.text));
    if (*value < 0) return Result<double>::Failure(fmt::format("{} {} is negative", what, token.text));
    return Result<double>::Success(*value);
}

using MemberResult = Result<std::pair<std::string, std::string>>;

// "Type.Member": both parts present, one dot.
MemberResult ParseMember(const Token& token, std::string_view shape) {
    // In Menu.start the dot is at 4, giving Menu and start. Without the npos test a word with no
    // dot would pass, because npos + 1 wraps to 0 and the remaining tests find nothing wrong.
    const std::size_t dot = token.text.find('.');
    if (token.quoted || dot == 0 || dot == std::string::npos || dot + 1 == token.text.size() ||
        token.text.find('.', dot + 1) != std::string::npos) {
        return MemberResult::Failure(fmt::format("expected {}, not \"{}\"", shape, token.text));
    }
    return MemberResult::Success({token.text.substr(0, dot), token.text.substr(dot + 1)});
}

// An unquoted word written as a plain whole number is an int; anything else is text ("007" stays text).
MethodArg ParseArgument(const Token& token) {
    if (!token.quoted) {
        int value = 0;
        const char* end = token.text.data() + token.text.size();
        auto [used, ec] = std::from_chars(token.text.data(), end, value);
        // Comparing with to_string keeps spellings that an int would lose, such as -0, as text. A
        // number too large for int fails in from_chars and stays text as well.
        if (ec == std::errc{} && used == end && std::to_string(value) == token.text) return value;
    }
    return token.text;
}

using StepResult = Result<ScriptStep>;

StepResult BuildTap(Tokens args) {
    // Only a quoted "" can be empty here, since a bare word has at least one character.
    if (args[0].text.empty()) return StepResult::Failure("tap needs an object name or path");
    return StepResult::Success(ScriptTap{args[0].text});
}

StepResult BuildClick(Tokens args) {
    auto member = ParseMember(args[0], "TYPE.FIELD");
    if (!member) return StepResult::Failure(member.Error());
    return StepResult::Success(ScriptClick{member.Value().first, member.Value().second});
}

StepResult BuildCall(Tokens args) {
    auto member = ParseMember(args[0], "TYPE.METHOD");
    if (!member) return StepResult::Failure(member.Error());
    ScriptCall call{member.Value().first, member.Value().second, {}};
    // With no argument written, arg keeps its default value; a quoted "" is different and becomes
    // an empty string.
    if (args.size() > 1) call.arg = ParseArgument(args[1]);
    return StepResult::Success(std::move(call));
}

// Reads five tokens by index, relying on the drag row in kActions to demand exactly five.
// Coordinates may be negative, the duration may not.
StepResult BuildDrag(Tokens args) {
    float coordinates[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        std::optional<double> value = ParseNumber(args[i]);
        if (!value)
            return StepResult::Failure(fmt::format("drag coordinate \"{}\" is not a number", args[i].text));
        coordinates[i] = static_cast<float>(*value);
    }
    auto seconds = ParseSeconds(args[4], "drag duration");
    if (!seconds) return StepResult::Failure(seconds.Error());
    return StepResult::Success(
        ScriptDrag{{coordinates[0], coordinates[1]}, {coordinates[2], coordinates[3]}, seconds.Value()});
}

StepResult BuildExpectLog(Tokens args) {
    if (args[0].text.empty()) return StepResult::Failure("expect-log needs a text to look for");
    return StepResult::Success(ScriptExpectLog{args[0].text});
}

// One row of the grammar. The argument limits leave out 'at', the time and the action name.
struct ActionSyntax {
    std::string_view name;
    std::string_view usage;
    std::size_t minArgs;
    std::size_t maxArgs;
    StepResult (*build)(Tokens args);
};

// A new kind of step needs a row here, an alternative in ScriptStep and a Do overload in
// ScriptPlayer, whose std::visit must handle every alternative.
constexpr ActionSyntax kActions[] = {
    {"tap", "tap NAME_OR_PATH", 1, 1, BuildTap},
    {"click", "click TYPE.FIELD", 1, 1, BuildClick},
    {"call", "call TYPE.METHOD [ARG]", 1, 2, BuildCall},
    {"drag", "drag X1 Y1 X2 Y2 SECONDS", 5, 5, BuildDrag},
    {"app-pause", "app-pause", 0, 0, [](Tokens) { return StepResult::Success(ScriptAppPause{true}); }},
    {"app-resume", "app-resume", 0, 0, [](Tokens) { return StepResult::Success(ScriptAppPause{false}); }},
    {"expect-log", "expect-log \"TEXT\"", 1, 1, BuildExpectLog},
    {"quit", "quit", 0, 0, [](Tokens) { return StepResult::Success(ScriptQuit{}); }},
};

// The tokens must not be empty; ParseScript passes over blank and comment lines before coming
// here. The time is judged before the action name, and the argument count before the arguments
// themselves.
Result<ScriptAction> ParseAction(Tokens tokens, int line) {
    using ActionResult = Result<ScriptAction>;
    if (tokens[0].quoted || tokens[0].text != "at") {
        return ActionResult::Failure(
            fmt::format("a line reads 'at SECONDS ACTION', not \"{}\"", tokens[0].text));
    }
    if (tokens.size() < 2) return ActionResult::Failure("missing the time after 'at'");
    auto time = ParseSeconds(tokens[1], "time");
    if (!time) return ActionResult::Failure(time.Error());
    if (tokens.size() < 3) return ActionResult::Failure("missing the action after the time");

    const Token& name = tokens[2];
    const ActionSyntax* syntax = nullptr;
    for (const ActionSyntax& candidate : kActions) {
        if (!name.quoted && candidate.name == name.text) syntax = &candidate;
    }
    if (!syntax) return ActionResult::Failure(fmt::format("unknown action \"{}\"", name.text));
    // There are at least three tokens by now, so this is valid and simply empty when nothing
    // follows the action name.
    const Tokens args = tokens.subspan(3);
    if (args.size() < syntax->minArgs)
        return ActionResult::Failure(fmt::format("missing arguments: '{}'", syntax->usage));
    if (args.size() > syntax->maxArgs) {
        return ActionResult::Failure(fmt::format("extra arguments after '{}'", syntax->usage));
    }
    StepResult step = syntax->build(args);
    if (!step) return ActionResult::Failure(step.Error());
    return ActionResult::Success(ScriptAction{line, time.Value(), std::move(step).Value()});
}

}  // namespace

Result<Script> ParseScript(std::string_view text, std::string source) {
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first word and keep 'at'
    // from being recognised.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Script script;
    script.source = std::move(source);
    int line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find('\n');
        std::string_view content = text.substr(0, end);
        // The last line may have no newline. Taking end + 1 would then wrap to 0, remove nothing
        // and loop forever, so the view is emptied instead.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Lets CRLF files parse like LF ones; Tokenize does not treat '\r' as a space and would
        // add it to the last word.
        if (content.ends_with('\r')) content.remove_suffix(1);

        std::vector<Token> tokens;
        std::string error = Tokenize(content, tokens);
        // Blank and comment lines give no tokens but are already counted, so reported line numbers
        // match the file.
        if (error.empty() && !tokens.empty()) {
            Result<ScriptAction> action = ParseAction(tokens, line);
            if (action)
                script.actions.push_back(std::move(action).Value());
            else
                error = action.Error();
        }
        // One bad line drops the actions gathered so far: a script is taken whole or not at all.
        if (!error.empty())
            return Result<Script>::Failure(fmt::format("{}:{}: {}", script.source, line, error));
    }
    return Result<Script>::Success(std::move(script));
}

Result<Script> LoadScriptFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return Result<Script>::Failure(
            fmt::format("{}: cannot read the input script: {}", name, ec.message()));
    // Tested before reading, so an oversized file is turned away without being loaded. A file of
    // exactly 1048576 bytes still passes.
    if (size > kMaxScriptBytes) {
        return Result<Script>::Failure(fmt::format("{}: an input script is at most {} bytes; this one has {}",
                                                   name, kMaxScriptBytes, size));
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open leaves the text empty, which would otherwise parse as a script with no
    // actions.
    if (!in && !in.eof())
        return Result<Script>::Failure(fmt::format("{}: cannot read the input script", name));
    return ParseScript(text, name);
}

}  // namespace engine
