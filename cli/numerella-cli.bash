# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for numerella-cli: commands, each command's options, and
# puzzle files for the arguments.
_numerella_cli()
{
    local cur prev command word
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    local commands="solve hint grade transform count generate"
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in
        solve | hint | grade | transform | count | generate)
            command=$word
            break
            ;;
        esac
    done
    if [ -z "$command" ]; then
        mapfile -t COMPREPLY < <(compgen -W "$commands --help --version" -- "$cur")
        return
    fi
    case $prev in
    --level | --count | --seed | -j | --jobs)
        return
        ;;
    esac
    local options="--help --json -j --jobs"
    case $command in
    solve) options+=" --no-guess" ;;
    grade) options+=" --no-transform --seed" ;;
    transform) options+=" --seed" ;;
    generate) options="--help --json --level --count --seed --unique --symmetric" ;;
    esac
    if [[ $cur == -* || $command == generate ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    compopt -o filenames 2>/dev/null
}
complete -F _numerella_cli numerella-cli
