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
    <message>
        <source>riga %1 colonna %2</source>
        <translation>row %1 column %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 o %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>l&apos;%1</source>
        <translation>the %1</translation>
    </message>
    <message>
        <source>il %1</source>
        <translation>the %1</translation>
    </message>
    <message>
        <source>Nella riga %1</source>
        <translation>In row %1</translation>
    </message>
    <message>
        <source>nella riga %1</source>
        <translation>in row %1</translation>
    </message>
    <message>
        <source>Nella colonna %1</source>
        <translation>In column %1</translation>
    </message>
    <message>
        <source>nella colonna %1</source>
        <translation>in column %1</translation>
    </message>
    <message>
        <source>Nel blocco %1</source>
        <translation>In block %1</translation>
    </message>
    <message>
        <source>nel blocco %1</source>
        <translation>in block %1</translation>
    </message>
    <message>
        <source>dal resto della riga %1</source>
        <translation>from the rest of row %1</translation>
    </message>
    <message>
        <source>dal resto della colonna %1</source>
        <translation>from the rest of column %1</translation>
    </message>
    <message>
        <source>dal resto del blocco %1</source>
        <translation>from the rest of block %1</translation>
    </message>
    <message>
        <source>ora può essere solo %1</source>
        <translation>can now only be %1</translation>
    </message>
    <message>
        <source>ora può essere %1</source>
        <translation>can now be %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Scrivo il numero?</source>
        <translation><byte value="xd"/>
Shall I write it in?</translation>
    </message>
    <message>
        <source>Singolo nudo. </source>
        <translation>Naked single. </translation>
    </message>
    <message>
        <source>Nella riga, nella colonna e nel blocco di %1 ci sono già %2</source>
        <translation>The row, column and block of %1 already hold %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 è escluso da un passo precedente</source>
        <translation>%1 was ruled out by an earlier step</translation>
    </message>
    <message>
        <source>%1 sono esclusi da passi precedenti</source>
        <translation>%1 were ruled out by earlier steps</translation>
    </message>
    <message>
        <source>: il numero da mettere nella casella è %1</source>
        <translation>: the number for this box is %1</translation>
    </message>
    <message>
        <source>Singolo nascosto. %1 %2 può stare solo in %3</source>
        <translation>Hidden single. %1 %2 can only go in %3</translation>
    </message>
    <message>
        <source>: le altre caselle vedono %1 di %2</source>
        <translation>: the other boxes see %1 in %2</translation>
    </message>
    <message>
        <source>; in %1 era già escluso da un passo precedente</source>
        <translation>; in %1 an earlier step had already ruled it out</translation>
    </message>
    <message>
        <source>%1 da %2, che %3</source>
        <translation>%1 from %2, which %3</translation>
    </message>
    <message>
        <source>%1 %2, e %3 %4</source>
        <translation>%1 %2, and %3 %4</translation>
    </message>
    <message>
        <source>si toglie %1</source>
        <translation>remove %1</translation>
    </message>
    <message>
        <source>Candidati bloccati. %1 %2 può stare solo %3: %4</source>
        <translation>Locked candidates. %1 %2 can only go %3: %4</translation>
    </message>
    <message>
        <source>si tolgono %1</source>
        <translation>remove %1</translation>
    </message>
    <message>
        <source>Coppia nuda. %1 le caselle di %2 possono essere solo %3: %4</source>
        <translation>Naked pair. %1 the boxes %2 can only be %3: %4</translation>
    </message>
    <message>
        <source>Tentativi. La casella di %1 può essere %2, e con ognuno di questi numeri %3 diventa %4.</source>
        <translation>Trial. The box at %1 can be %2, and with each of these numbers %3 becomes %4.</translation>
    </message>
    <message>
        <source>la casella di %1 resterebbe senza numeri possibili</source>
        <translation>the box at %1 would be left with no possible number</translation>
    </message>
    <message>
        <source>%1 non resterebbe posto per %2</source>
        <translation>%1 there would be no place left for %2</translation>
    </message>
    <message>
        <source> Se in %1 ci fosse %2, %3: quindi %1 non è %2.</source>
        <translation> If %1 were %2, %3: so %1 is not %2.</translation>
    </message>
    <message>
        <source> Anche con %1 si arriva a una contraddizione.</source>
        <translation> With %1 too, a contradiction follows.</translation>
    </message>
    <message>
        <source>le resta un solo numero possibile (singolo nudo)</source>
        <translation>only one number is left for it (naked single)</translation>
    </message>
    <message>
        <source>%1 c&apos;è un numero che può stare solo lì (singolo nascosto)</source>
        <translation>%1 there is a number that can only go there (hidden single)</translation>
    </message>
    <message>
        <source>un numero che %1 può stare solo %2 non può stare qui (candidati bloccati)</source>
        <translation>a number that %1 can only go %2 cannot go here (locked candidates)</translation>
    </message>
    <message>
        <source>%1 due caselle si dividono due numeri, che qui non possono stare (coppia nuda)</source>
        <translation>%1 two boxes share two numbers, which cannot go here (naked pair)</translation>
    </message>
    <message>
        <source>provando i numeri possibili di %1 si trova il suo (tentativi)</source>
        <translation>trying the possible numbers of %1 settles it (trial)</translation>
    </message>
    <message>
        <source>Guarda la casella di %1: %2.<byte value="xd"/>
Premi di nuovo Suggerimento per saperne di più.</source>
        <translation>Look at the box at %1: %2.<byte value="xd"/>
Press Hint again to learn more.</translation>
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
    <name>PlayerSettings</name>
    <message>
        <source>Il file delle impostazioni %1 non era un file normale ed è stato messo da parte: valgono le impostazioni iniziali.</source>
        <translation>The settings file %1 was not a regular file and has been set aside: the initial settings apply.</translation>
    </message>
    <message>
        <source>Le impostazioni non possono essere salvate: valgono solo fino alla chiusura del gioco.</source>
        <translation>The settings cannot be saved: they last only until the game is closed.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Non è stato possibile creare gli schemi.</source>
        <translation>The puzzles could not be made.</translation>
    </message>
    <message>
        <source>La stampa non è riuscita.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>PDF salvato in %1</source>
        <translation>PDF saved in %1</translation>
    </message>
    <message>
        <source>Non è stato possibile scrivere %1: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>Numerella - pagina %1 di %2</source>
        <translation>Numerella - page %1 of %2</translation>
    </message>
    <message>
        <source>Soluzioni</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Schemi di Numerella</source>
        <translation>Numerella puzzles</translation>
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
    <message>
        <source>Impossibile salvare il record: </source>
        <translation>Could not save the record: </translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>Le statistiche non possono essere salvate: </source>
        <translation>The statistics cannot be saved: </translation>
    </message>
    <message>
        <source>Le statistiche erano danneggiate: sono state messe da parte e ricominciano da zero.</source>
        <translation>The statistics were damaged: they have been set aside and start again from zero.</translation>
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
    <name>numerella::AppearancePanel</name>
    <message>
        <source>Aspetto</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>I colori della finestra: chiari, scuri o come quelli del desktop</source>
        <translation>The window&apos;s colours: light, dark or as the desktop&apos;s</translation>
    </message>
    <message>
        <source>Chiaro</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Scuro</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Come il sistema</source>
        <translation>As the system</translation>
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
    <message>
        <source>Nuovo record!</source>
        <translation>New record!</translation>
    </message>
    <message>
        <source>Nessun record: aiuto usato</source>
        <translation>No record: help used</translation>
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
    <message>
        <source>Partita in corso</source>
        <translation>Game in play</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Esporta PDF...</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>Azzerare le statistiche?<byte value="xd"/>
I migliori tempi restano.</source>
        <translation>Reset the statistics?<byte value="xd"/>
The best times stay.</translation>
    </message>
    <message>
        <source>Il record non è stato salvato.</source>
        <translation>The record could not be saved.</translation>
    </message>
    <message>
        <source>La lingua scelta vale dal prossimo avvio del gioco.</source>
        <translation>The language chosen takes effect the next time the game starts.</translation>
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
    <name>numerella::LanguagePanel</name>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>La lingua del gioco: la scelta vale dal prossimo avvio</source>
        <translation>The game's language: the choice takes effect at the next start</translation>
    </message>
    <message>
        <source>Come il sistema</source>
        <translation>As the system</translation>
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
    <message>
        <source>Schema simmetrico</source>
        <translation>Symmetric pattern</translation>
    </message>
    <message>
        <source>I numeri dati di ogni nuova partita formano un disegno simmetrico rispetto al centro della griglia</source>
        <translation>The givens of every new game form a pattern symmetric about the centre of the grid</translation>
    </message>
    <message>
        <source>Statistiche</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Partite iniziate e risolte, tempi e serie di ogni livello</source>
        <translation>Games started and solved, times and runs of each level</translation>
    </message>
    <message>
        <source>Riprendi la partita interrotta</source>
        <translation>Resume the unfinished game</translation>
    </message>
    <message>
        <source>La partita in corso è conservata e, al prossimo avvio, viene proposta di nuovo</source>
        <translation>The game in play is kept and offered again at the next start</translation>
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
    <name>numerella::PadButton</name>
    <message>
        <source>Completo</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Ne mancano %1</source>
        <translation>%1 to place</translation>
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
<context>
    <name>numerella::PrintButton</name>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Stampa o esporta in PDF (Ctrl+P)</source>
        <translation>Print or export as PDF (Ctrl+P)</translation>
    </message>
</context>
<context>
    <name>numerella::PrintOptionsDialog</name>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Anteprima...</source>
        <translation>Preview...</translation>
    </message>
    <message>
        <source>Esporta PDF...</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cosa stampare</source>
        <translation>What to print</translation>
    </message>
    <message>
        <source>La partita in corso</source>
        <translation>The game in play</translation>
    </message>
    <message>
        <source>Con i numeri inseriti</source>
        <translation>With the digits written in</translation>
    </message>
    <message>
        <source>Nuovi schemi</source>
        <translation>New puzzles</translation>
    </message>
    <message>
        <source>Una sola soluzione</source>
        <translation>One solution only</translation>
    </message>
    <message>
        <source>Livello:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Schemi per pagina:</source>
        <translation>Puzzles per page:</translation>
    </message>
    <message>
        <source>Pagine:</source>
        <translation>Pages:</translation>
    </message>
    <message>
        <source>Con le soluzioni in fondo</source>
        <translation>With the solutions at the end</translation>
    </message>
    <message>
        <source>Schemi in tutto: %1</source>
        <translation>Puzzles in all: %1</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Creazione degli schemi in corso: %1 di %2...</source>
        <translation>Making the puzzles: %1 of %2...</translation>
    </message>
</context>
<context>
    <name>numerella::StatisticsPanel</name>
    <message>
        <source>Statistiche</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Riporta a zero i conteggi e le serie di ogni livello</source>
        <translation>Sets the counts and runs of every level back to zero</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Partite iniziate</source>
        <translation>Games started</translation>
    </message>
    <message>
        <source>Risolte</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>Risolte senza aiuti</source>
        <translation>Solved without help</translation>
    </message>
    <message>
        <source>Miglior tempo</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Tempo medio</source>
        <translation>Average time</translation>
    </message>
    <message>
        <source>Serie attuale</source>
        <translation>Current run</translation>
    </message>
    <message>
        <source>Serie più lunga</source>
        <translation>Longest run</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
</TS>
