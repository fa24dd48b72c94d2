<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Check</name>
    <message>
        <source>Complimenti! Nuovo record: hai trovato la soluzione corretta in %1!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>Congratulations! New record: you found the correct solution in %1!!!<byte value="xd"/>
Back to the main menu?</translation>
    </message>
    <message>
        <source>Complimenti! Hai trovato la soluzione corretta in %1!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>Congratulations! You found the correct solution in %1!!!<byte value="xd"/>
Back to the main menu?</translation>
    </message>
    <message>
        <source>Complimenti! Hai trovato la soluzione corretta!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>Congratulations! You found the correct solution!!!<byte value="xd"/>
Back to the main menu?</translation>
    </message>
    <message>
        <source>Errori finora: %1; caselle ancora vuote: %2</source>
        <translation>Mistakes so far: %1; boxes still empty: %2</translation>
    </message>
    <message>
        <source>Nessun errore finora: manca 1 casella</source>
        <translation>No mistakes so far: 1 box to go</translation>
    </message>
    <message>
        <source>Nessun errore finora: mancano %1 caselle</source>
        <translation>No mistakes so far: %1 boxes to go</translation>
    </message>
    <message>
        <source>La griglia è piena, ma le caselle sbagliate sono %1.<byte value="xd"/>
Le segno in colore?</source>
        <translation>The grid is full, but %1 boxes are wrong.<byte value="xd"/>
Mark them in colour?</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Buon divertimento!</source>
        <translation>Have fun!</translation>
    </message>
    <message>
        <source>Il Sudoku da giocare con la testa</source>
        <translation>The Sudoku you play with your head</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>La partita in corso non può essere conservata: </source>
        <translation>The game in play cannot be kept: </translation>
    </message>
    <message>
        <source>La partita interrotta era danneggiata ed è stata messa da parte.</source>
        <translation>The unfinished game was damaged and has been set aside.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Il numero da mettere nella casella di riga %1 e colonna %2 e&apos; %3<byte value="xd"/>
Scrivo il numero?</source>
        <translation>The number for row %1, column %2 is %3<byte value="xd"/>
Shall I write it in?</translation>
    </message>
    <message>
        <source>Row %1 column %2 could only be %3</source>
        <translation>Row %1 column %2 could only be %3</translation>
    </message>
    <message>
        <source>By ruling out possibilities, row %1 column %2 could only be %3</source>
        <translation>By ruling out possibilities, row %1 column %2 could only be %3</translation>
    </message>
    <message>
        <source>By making certain assumptions in a field it seems that row %1 column %2 could only be %3</source>
        <translation>By making certain assumptions in a field it seems that row %1 column %2 could only be %3</translation>
    </message>
    <message>
        <source>Nessun aiuto disponibile!</source>
        <translation>No hint available!</translation>
    </message>
    <message>
        <source>La casella di riga %1 colonna %2 contiene un errore<byte value="xd"/>
Lo cancello?</source>
        <translation>The box in row %1, column %2 holds a mistake<byte value="xd"/>
Shall I clear it?</translation>
    </message>
    <message>
        <source>Nessun aiuto disponibile!<byte value="xd"/>
Vuoi che scriva il numero di una casella?</source>
        <translation>No help available!<byte value="xd"/>
Shall I write in the number of one box?</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Facile</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Moderato</source>
        <translation>Moderate</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Molto difficile!!!</source>
        <translation>Very hard!!!</translation>
    </message>
    <message>
        <source>Schema personale</source>
        <translation>Own puzzle</translation>
    </message>
</context>
<context>
    <name>OwnPuzzle</name>
    <message>
        <source>Il %1 è ripetuto nella riga %2</source>
        <translation>The %1 is repeated in row %2</translation>
    </message>
    <message>
        <source>Il %1 è ripetuto nella colonna %2</source>
        <translation>The %1 is repeated in column %2</translation>
    </message>
    <message>
        <source>Il %1 è ripetuto nel riquadro %2</source>
        <translation>The %1 is repeated in block %2</translation>
    </message>
    <message>
        <source>Lo schema ha meno di 17 numeri: non può avere una sola soluzione</source>
        <translation>The puzzle has fewer than 17 digits: it cannot have only one solution</translation>
    </message>
    <message>
        <source>Lo schema non ha soluzione: nessuna griglia completa rispetta questi numeri</source>
        <translation>The puzzle has no solution: no complete grid keeps these digits</translation>
    </message>
    <message>
        <source>Lo schema ha più di una soluzione</source>
        <translation>The puzzle has more than one solution</translation>
    </message>
    <message>
        <source>Schema accettato: ha più di una soluzione</source>
        <translation>Puzzle accepted: it has more than one solution</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>Il byte 0x%1</source>
        <translation>The byte 0x%1</translation>
    </message>
    <message>
        <source>Il carattere invisibile U+%1</source>
        <translation>The invisible character U+%1</translation>
    </message>
    <message>
        <source>Il carattere «%1»</source>
        <translation>The character “%1”</translation>
    </message>
    <message>
        <source>Il testo non contiene uno schema</source>
        <translation>The text holds no puzzle</translation>
    </message>
    <message>
        <source>Il testo è troppo lungo per essere uno schema</source>
        <translation>The text is too long to be a puzzle</translation>
    </message>
    <message>
        <source>Lo schema ha troppo poche caselle: %1 invece di %2</source>
        <translation>The puzzle has too few boxes: %1 instead of %2</translation>
    </message>
    <message>
        <source>Lo schema ha troppe caselle: %1 invece di %2</source>
        <translation>The puzzle has too many boxes: %1 instead of %2</translation>
    </message>
    <message>
        <source>%1 in posizione %2 non è una cifra</source>
        <translation>%1 at position %2 is not a digit</translation>
    </message>
    <message>
        <source>%1 alla riga %2, posizione %3, non è una cifra</source>
        <translation>%1 on line %2, position %3, is not a digit</translation>
    </message>
    <message>
        <source>Il file «%1» non esiste</source>
        <translation>The file “%1” does not exist</translation>
    </message>
    <message>
        <source>Il file «%1» non si può leggere</source>
        <translation>The file “%1” cannot be read</translation>
    </message>
    <message>
        <source>«%1» non è un file</source>
        <translation>“%1” is not a file</translation>
    </message>
    <message>
        <source>Il file «%1» è troppo grande per essere uno schema</source>
        <translation>The file “%1” is too large to be a puzzle</translation>
    </message>
    <message>
        <source>Il file contiene %1 schemi: è aperto il primo</source>
        <translation>The file holds %1 puzzles: the first is open</translation>
    </message>
    <message>
        <source>Il testo contiene %1 schemi: è aperto il primo</source>
        <translation>The text holds %1 puzzles: the first is open</translation>
    </message>
    <message>
        <source>È aperto lo schema della prima riga</source>
        <translation>The puzzle of the first line is open</translation>
    </message>
    <message>
        <source>Righe che non sono uno schema: %1</source>
        <translation>Lines that are no puzzle: %1</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>La partita salvata è danneggiata e non può essere caricata.</source>
        <translation>The saved game is damaged and cannot be loaded.</translation>
    </message>
    <message>
        <source>Nessuna partita salvata.</source>
        <translation>No saved game.</translation>
    </message>
    <message>
        <source>la cartella %1 non è scrivibile.</source>
        <translation>the folder %1 is not writable.</translation>
    </message>
    <message>
        <source>il file %1 è protetto e non può essere sostituito.</source>
        <translation>the file %1 is protected and cannot be replaced.</translation>
    </message>
    <message>
        <source>la cartella %1 non è accessibile.</source>
        <translation>the folder %1 cannot be accessed.</translation>
    </message>
    <message>
        <source>mancano i permessi per leggere il file %1.</source>
        <translation>there is no permission to read the file %1.</translation>
    </message>
    <message>
        <source>la cartella %1 si trova su un disco di sola lettura.</source>
        <translation>the folder %1 is on a read-only disk.</translation>
    </message>
    <message>
        <source>il file %1 si trova su un disco di sola lettura.</source>
        <translation>the file %1 is on a read-only disk.</translation>
    </message>
    <message>
        <source>lo spazio sul disco non è sufficiente nella cartella %1.</source>
        <translation>there is not enough disk space in the folder %1.</translation>
    </message>
    <message>
        <source>lo spazio sul disco non è sufficiente per il file %1.</source>
        <translation>there is not enough disk space for the file %1.</translation>
    </message>
    <message>
        <source>la cartella %1 non esiste.</source>
        <translation>the folder %1 does not exist.</translation>
    </message>
    <message>
        <source>il file %1 non esiste.</source>
        <translation>the file %1 does not exist.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 contiene un file al posto di una cartella.</source>
        <translation>the path of the folder %1 has a file where a folder should be.</translation>
    </message>
    <message>
        <source>il percorso del file %1 contiene un file al posto di una cartella.</source>
        <translation>the path of the file %1 has a file where a folder should be.</translation>
    </message>
    <message>
        <source>non è stato possibile creare un file temporaneo nella cartella %1.</source>
        <translation>a temporary file could not be created in the folder %1.</translation>
    </message>
    <message>
        <source>al posto del file %1 c&apos;è una cartella.</source>
        <translation>there is a folder where the file %1 should be.</translation>
    </message>
    <message>
        <source>il disco ha dato un errore di lettura o scrittura nella cartella %1.</source>
        <translation>the disk reported a read or write error in the folder %1.</translation>
    </message>
    <message>
        <source>il disco ha dato un errore di lettura o scrittura sul file %1.</source>
        <translation>the disk reported a read or write error on the file %1.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 è troppo lungo.</source>
        <translation>the path of the folder %1 is too long.</translation>
    </message>
    <message>
        <source>il percorso del file %1 è troppo lungo.</source>
        <translation>the path of the file %1 is too long.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 passa per troppi collegamenti simbolici.</source>
        <translation>the path of the folder %1 goes through too many symbolic links.</translation>
    </message>
    <message>
        <source>il percorso del file %1 passa per troppi collegamenti simbolici.</source>
        <translation>the path of the file %1 goes through too many symbolic links.</translation>
    </message>
    <message>
        <source>ci sono troppi file aperti per accedere alla cartella %1.</source>
        <translation>too many files are open to access the folder %1.</translation>
    </message>
    <message>
        <source>ci sono troppi file aperti per accedere al file %1.</source>
        <translation>too many files are open to access the file %1.</translation>
    </message>
    <message>
        <source>la memoria non è sufficiente per accedere alla cartella %1.</source>
        <translation>there is not enough memory to access the folder %1.</translation>
    </message>
    <message>
        <source>la memoria non è sufficiente per accedere al file %1.</source>
        <translation>there is not enough memory to access the file %1.</translation>
    </message>
    <message>
        <source>la cartella %1 è in uso dal sistema.</source>
        <translation>the folder %1 is in use by the system.</translation>
    </message>
    <message>
        <source>il file %1 è in uso dal sistema.</source>
        <translation>the file %1 is in use by the system.</translation>
    </message>
    <message>
        <source>la cartella %1 è in uso da un programma in esecuzione.</source>
        <translation>the folder %1 is in use by a running program.</translation>
    </message>
    <message>
        <source>il file %1 è in uso da un programma in esecuzione.</source>
        <translation>the file %1 is in use by a running program.</translation>
    </message>
    <message>
        <source>il disco non accetta un file nella cartella %1.</source>
        <translation>the disk does not accept a file in the folder %1.</translation>
    </message>
    <message>
        <source>il disco non accetta il file %1.</source>
        <translation>the disk does not accept the file %1.</translation>
    </message>
    <message>
        <source>errore imprevisto del sistema nella cartella %1.</source>
        <translation>unexpected system error in the folder %1.</translation>
    </message>
    <message>
        <source>errore imprevisto del sistema sul file %1.</source>
        <translation>unexpected system error on the file %1.</translation>
    </message>
    <message>
        <source>Impossibile salvare la partita: </source>
        <translation>Could not save the game: </translation>
    </message>
    <message>
        <source>Impossibile leggere la partita salvata: </source>
        <translation>Could not read the saved game: </translation>
    </message>
    <message>
        <source>La partita salvata non viene caricata: %1 è un collegamento a un altro file.</source>
        <translation>The saved game is not loaded: %1 is a link to another file.</translation>
    </message>
    <message>
        <source>La partita salvata non può essere caricata: al posto del file %1 c&apos;è una cartella.</source>
        <translation>The saved game cannot be loaded: there is a folder where the file %1 should be.</translation>
    </message>
    <message>
        <source>La partita salvata non può essere caricata: %1 non è un file normale.</source>
        <translation>The saved game cannot be loaded: %1 is not a regular file.</translation>
    </message>
    <message>
        <source>Impossibile salvare la partita: i dati della partita non sono validi.</source>
        <translation>Could not save the game: the game&apos;s data are not valid.</translation>
    </message>
    <message>
        <source>La partita è stata salvata, ma senza le note e il tempo: </source>
        <translation>The game was saved, but without the notes and the time: </translation>
    </message>
</context>
<context>
    <name>numerella::AidsPanel</name>
    <message>
        <source>Aiuti</source>
        <translation>Helpers</translation>
    </message>
    <message>
        <source>Pulisci le note</source>
        <translation>Clean up notes</translation>
    </message>
    <message>
        <source>Una cifra inserita sparisce dalle note della sua riga, colonna e riquadro</source>
        <translation>A digit you enter disappears from the notes of its row, column and box</translation>
    </message>
    <message>
        <source>Segna i conflitti</source>
        <translation>Mark conflicts</translation>
    </message>
    <message>
        <source>Segna in rosso le cifre ripetute nella stessa riga, colonna o riquadro</source>
        <translation>Marks in red the digits repeated in the same row, column or box</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Modalità note: una cifra scritta o scelta sul tastierino diventa una nota (N; Maiusc+cifra scrive una nota in ogni modalità)</source>
        <translation>Note mode: a digit typed or chosen on the pad becomes a note (N; Shift+digit writes a note in either mode)</translation>
    </message>
    <message>
        <source>Modalità note</source>
        <translation>Note mode</translation>
    </message>
    <message>
        <source>Candidati</source>
        <translation>Fill notes</translation>
    </message>
    <message>
        <source>Scrive nelle note di ogni casella vuota le cifre che mancano nella sua riga, colonna e riquadro (Ctrl+K)</source>
        <translation>Writes into the notes of every empty cell the digits missing from its row, column and box (Ctrl+K)</translation>
    </message>
</context>
<context>
    <name>numerella::CellBox</name>
    <message>
        <source>Riga %1, colonna %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>, numero dato</source>
        <translation>, given</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>notes: %1</translation>
    </message>
    <message>
        <source>in conflitto</source>
        <translation>in conflict</translation>
    </message>
</context>
<context>
    <name>numerella::ClockPanel</name>
    <message>
        <source>Tempo di gioco</source>
        <translation>Playing time</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Tempo di gioco: %1</source>
        <translation>Playing time: %1</translation>
    </message>
    <message>
        <source>Riprendi</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Riprende la partita (P)</source>
        <translation>Resumes the game (P)</translation>
    </message>
    <message>
        <source>Ferma il tempo e copre la griglia (P)</source>
        <translation>Stops the clock and covers the grid (P)</translation>
    </message>
</context>
<context>
    <name>numerella::CreditsPanel</name>
    <message>
        <source>Crediti...</source>
        <translation>Credits...</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>numerella::F_Principale</name>
    <message>
        <source>Sei sicuro di voler vedere la soluzione completa del puzzle?</source>
        <translation>Are you sure you want to see the complete solution of the puzzle?</translation>
    </message>
    <message>
        <source>Verranno cancellate tutte le caselle inserite dall&apos;utente.<byte value="xd"/>
Continuare?</source>
        <translation>All the numbers you have entered will be erased.<byte value="xd"/>
Continue?</translation>
    </message>
    <message>
        <source>Il tuo salvataggio sarà sovrascritto a quello precedente!<byte value="xd"/>
Sicuro di voler salvare?</source>
        <translation>Your save will replace the previous one!<byte value="xd"/>
Are you sure you want to save?</translation>
    </message>
    <message>
        <source>Controllo della griglia e generazione della soluzione in corso...<byte value="xd"/>
Attendere prego...</source>
        <translation>Checking the grid and working out the solution...<byte value="xd"/>
Please wait...</translation>
    </message>
    <message>
        <source>Soluzione non trovata! Potrebbe essere troppo difficile oppure avere soluzioni multiple...</source>
        <translation>No solution found! The puzzle may be too hard or have more than one solution...</translation>
    </message>
    <message>
        <source>Menù principale</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Nuova partita</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Inserisci schema</source>
        <translation>Enter a puzzle</translation>
    </message>
    <message>
        <source>Carica partita</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Crediti</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Gestione partita</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Colora numeri</source>
        <translation>Colour numbers</translation>
    </message>
    <message>
        <source>Mostra soluzione</source>
        <translation>Show solution</translation>
    </message>
    <message>
        <source>Suggerimento</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Resetta</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Salva partita</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Controlla</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Esci dalla partita</source>
        <translation>Leave game</translation>
    </message>
    <message>
        <source>Nuovo schema</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>Usa schema</source>
        <translation>Use puzzle</translation>
    </message>
    <message>
        <source>Torna al menù</source>
        <translation>Back to menu</translation>
    </message>
    <message>
        <source>%1, nuovo record!</source>
        <translation>%1, new record!</translation>
    </message>
    <message>
        <source>Creazione gioco in corso...<byte value="xd"/>
Attendere prego...</source>
        <translation>Creating the game...<byte value="xd"/>
Please wait...</translation>
    </message>
    <message>
        <source>Riprendere la partita interrotta?</source>
        <translation>Resume the unfinished game?</translation>
    </message>
    <message>
        <source>Partita salvata</source>
        <translation>Game saved</translation>
    </message>
    <message>
        <source>Salvare la partita?</source>
        <translation>Save the game?</translation>
    </message>
</context>
<context>
    <name>numerella::GridPanel</name>
    <message>
        <source>Griglia</source>
        <translation>Grid</translation>
    </message>
</context>
<context>
    <name>numerella::MessagePanel</name>
    <message>
        <source>Messaggio:</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>numerella::NewGameOptionsPanel</name>
    <message>
        <source>Opzioni per la creazione di una nuova partita</source>
        <translation>Options for a new game</translation>
    </message>
    <message>
        <source>Scegli la difficoltà</source>
        <translation>Choose the difficulty</translation>
    </message>
    <message>
        <source>Crea!</source>
        <translation>Create!</translation>
    </message>
    <message>
        <source>Miglior tempo: %1</source>
        <translation>Best time: %1</translation>
    </message>
    <message>
        <source>Miglior tempo %1: %2</source>
        <translation>Best time for %1: %2</translation>
    </message>
    <message>
        <source>Una sola soluzione</source>
        <translation>One solution only</translation>
    </message>
    <message>
        <source>Ogni nuova partita avrà una sola soluzione, e uno schema inserito sarà accettato solo se ne ha una sola</source>
        <translation>Every new game will have exactly one solution, and a puzzle you enter will be accepted only if it has exactly one</translation>
    </message>
</context>
<context>
    <name>numerella::NumberPad</name>
    <message>
        <source>Numeri</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Blank</translation>
    </message>
</context>
<context>
    <name>numerella::PauseCover</name>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Premi P o fai clic per riprendere</source>
        <translation>Press P or click to resume</translation>
    </message>
</context>
</TS>
