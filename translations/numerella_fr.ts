<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>Check</name>
    <message>
        <source>Complimenti! Nuovo record: hai trovato la soluzione corretta in %1!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>Bravo ! Nouveau record : vous avez trouvé la bonne solution en %1 !!!<byte value="xd"/>
Retour au menu principal ?</translation>
    </message>
    <message>
        <source>Complimenti! Hai trovato la soluzione corretta in %1!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>Bravo ! Vous avez trouvé la bonne solution en %1 !!!<byte value="xd"/>
Retour au menu principal ?</translation>
    </message>
    <message>
        <source>Complimenti! Hai trovato la soluzione corretta!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>Bravo ! Vous avez trouvé la bonne solution !!!<byte value="xd"/>
Retour au menu principal ?</translation>
    </message>
    <message>
        <source>Errori finora: %1; caselle ancora vuote: %2</source>
        <translation>Erreurs jusqu'ici : %1 ; cases encore vides : %2</translation>
    </message>
    <message>
        <source>Nessun errore finora: manca 1 casella</source>
        <translation>Aucune erreur jusqu'ici : il reste 1 case</translation>
    </message>
    <message>
        <source>Nessun errore finora: mancano %1 caselle</source>
        <translation>Aucune erreur jusqu'ici : il reste %1 cases</translation>
    </message>
    <message>
        <source>La griglia è piena, ma le caselle sbagliate sono %1.<byte value="xd"/>
Le segno in colore?</source>
        <translation>La grille est pleine, mais %1 cases sont fausses.<byte value="xd"/>
Les marquer en couleur ?</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Buon divertimento!</source>
        <translation>Amusez-vous bien !</translation>
    </message>
    <message>
        <source>Il Sudoku da giocare con la testa</source>
        <translation>Le Sudoku qui se joue avec la tête</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>La partita in corso non può essere conservata: </source>
        <translation>La partie en cours ne peut pas être conservée : </translation>
    </message>
    <message>
        <source>La partita interrotta era danneggiata ed è stata messa da parte.</source>
        <translation>La partie interrompue était endommagée et a été mise de côté.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Nessun aiuto disponibile!</source>
        <translation>Aucune aide disponible !</translation>
    </message>
    <message>
        <source>La casella di riga %1 colonna %2 contiene un errore<byte value="xd"/>
Lo cancello?</source>
        <translation>La case de la ligne %1, colonne %2 contient une erreur<byte value="xd"/>
Je l'efface ?</translation>
    </message>
    <message>
        <source>Nessun aiuto disponibile!<byte value="xd"/>
Vuoi che scriva il numero di una casella?</source>
        <translation>Aucune aide disponible !<byte value="xd"/>
Voulez-vous que j'écrive le chiffre d'une case ?</translation>
    </message>
    <message>
        <source>riga %1 colonna %2</source>
        <translation>la case ligne %1 colonne %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 o %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>l&apos;%1</source>
        <translation>le %1</translation>
    </message>
    <message>
        <source>il %1</source>
        <translation>le %1</translation>
    </message>
    <message>
        <source>Nella riga %1</source>
        <translation>Dans la ligne %1</translation>
    </message>
    <message>
        <source>nella riga %1</source>
        <translation>dans la ligne %1</translation>
    </message>
    <message>
        <source>Nella colonna %1</source>
        <translation>Dans la colonne %1</translation>
    </message>
    <message>
        <source>nella colonna %1</source>
        <translation>dans la colonne %1</translation>
    </message>
    <message>
        <source>Nel blocco %1</source>
        <translation>Dans le bloc %1</translation>
    </message>
    <message>
        <source>nel blocco %1</source>
        <translation>dans le bloc %1</translation>
    </message>
    <message>
        <source>dal resto della riga %1</source>
        <translation>du reste de la ligne %1</translation>
    </message>
    <message>
        <source>dal resto della colonna %1</source>
        <translation>du reste de la colonne %1</translation>
    </message>
    <message>
        <source>dal resto del blocco %1</source>
        <translation>du reste du bloc %1</translation>
    </message>
    <message>
        <source>ora può essere solo %1</source>
        <translation>ne peut plus être que %1</translation>
    </message>
    <message>
        <source>ora può essere %1</source>
        <translation>peut maintenant être %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Scrivo il numero?</source>
        <translation><byte value="xd"/>
J'écris le chiffre ?</translation>
    </message>
    <message>
        <source>Singolo nudo. </source>
        <translation>Singleton nu. </translation>
    </message>
    <message>
        <source>Nella riga, nella colonna e nel blocco di %1 ci sono già %2</source>
        <translation>Dans la ligne, la colonne et le bloc de %1, il y a déjà %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source>%1 è escluso da un passo precedente</source>
        <translation>%1 a été exclu par une étape précédente</translation>
    </message>
    <message>
        <source>%1 sono esclusi da passi precedenti</source>
        <translation>%1 ont été exclus par des étapes précédentes</translation>
    </message>
    <message>
        <source>: il numero da mettere nella casella è %1</source>
        <translation> : le chiffre à placer dans la case est %1</translation>
    </message>
    <message>
        <source>Singolo nascosto. %1 %2 può stare solo in %3</source>
        <translation>Singleton caché. %1, %2 ne peut aller que dans %3</translation>
    </message>
    <message>
        <source>: le altre caselle vedono %1 di %2</source>
        <translation> : les autres cases voient %1 dans %2</translation>
    </message>
    <message>
        <source>; in %1 era già escluso da un passo precedente</source>
        <translation> ; dans %1, une étape précédente l'avait déjà exclu</translation>
    </message>
    <message>
        <source>%1 da %2, che %3</source>
        <translation>%1 de %2, qui %3</translation>
    </message>
    <message>
        <source>%1 %2, e %3 %4</source>
        <translation>%1 %2, et %3 %4</translation>
    </message>
    <message>
        <source>si toglie %1</source>
        <translation>on retire %1</translation>
    </message>
    <message>
        <source>Candidati bloccati. %1 %2 può stare solo %3: %4</source>
        <translation>Candidats verrouillés. %1, %2 ne peut aller que %3 : %4</translation>
    </message>
    <message>
        <source>si tolgono %1</source>
        <translation>on retire %1</translation>
    </message>
    <message>
        <source>Coppia nuda. %1 le caselle di %2 possono essere solo %3: %4</source>
        <translation>Paire nue. %1, %2 ne peuvent être que %3 : %4</translation>
    </message>
    <message>
        <source>Tentativi. La casella di %1 può essere %2, e con ognuno di questi numeri %3 diventa %4.</source>
        <translation>Essais. Dans %1, on peut mettre %2, et avec chacun de ces chiffres, %3 devient %4.</translation>
    </message>
    <message>
        <source>la casella di %1 resterebbe senza numeri possibili</source>
        <translation>%1 resterait sans aucun chiffre possible</translation>
    </message>
    <message>
        <source>%1 non resterebbe posto per %2</source>
        <translation>%1 il n'y aurait plus de place pour %2</translation>
    </message>
    <message>
        <source> Se in %1 ci fosse %2, %3: quindi %1 non è %2.</source>
        <translation> Si %1 contenait %2, %3 : donc %1 ne contient pas %2.</translation>
    </message>
    <message>
        <source> Anche con %1 si arriva a una contraddizione.</source>
        <translation> Avec %1 aussi, on aboutit à une contradiction.</translation>
    </message>
    <message>
        <source>le resta un solo numero possibile (singolo nudo)</source>
        <translation>il ne lui reste qu'un seul chiffre possible (singleton nu)</translation>
    </message>
    <message>
        <source>%1 c&apos;è un numero che può stare solo lì (singolo nascosto)</source>
        <translation>%1, il y a un chiffre qui ne peut aller que dans cette case (singleton caché)</translation>
    </message>
    <message>
        <source>un numero che %1 può stare solo %2 non può stare qui (candidati bloccati)</source>
        <translation>%1, il y a un chiffre qui ne peut aller que %2, donc pas ici (candidats verrouillés)</translation>
    </message>
    <message>
        <source>%1 due caselle si dividono due numeri, che qui non possono stare (coppia nuda)</source>
        <translation>%1, deux cases se partagent deux chiffres, qui ne peuvent donc pas aller ici (paire nue)</translation>
    </message>
    <message>
        <source>provando i numeri possibili di %1 si trova il suo (tentativi)</source>
        <translation>en essayant les chiffres possibles de %1, on trouve le sien (essais)</translation>
    </message>
    <message>
        <source>Guarda la casella di %1: %2.<byte value="xd"/>
Premi di nuovo Suggerimento per saperne di più.</source>
        <translation>Regardez %1 : %2.<byte value="xd"/>
Appuyez encore sur Indice pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Facile</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Moderato</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Molto difficile!!!</source>
        <translation>Très difficile !!!</translation>
    </message>
    <message>
        <source>Schema personale</source>
        <translation>Grille personnelle</translation>
    </message>
</context>
<context>
    <name>OwnPuzzle</name>
    <message>
        <source>Il %1 è ripetuto nella riga %2</source>
        <translation>Le %1 est répété dans la ligne %2</translation>
    </message>
    <message>
        <source>Il %1 è ripetuto nella colonna %2</source>
        <translation>Le %1 est répété dans la colonne %2</translation>
    </message>
    <message>
        <source>Il %1 è ripetuto nel riquadro %2</source>
        <translation>Le %1 est répété dans le bloc %2</translation>
    </message>
    <message>
        <source>Lo schema ha meno di 17 numeri: non può avere una sola soluzione</source>
        <translation>La grille a moins de 17 chiffres : elle ne peut pas avoir une seule solution</translation>
    </message>
    <message>
        <source>Lo schema non ha soluzione: nessuna griglia completa rispetta questi numeri</source>
        <translation>La grille n'a pas de solution : aucune grille complète ne respecte ces chiffres</translation>
    </message>
    <message>
        <source>Lo schema ha più di una soluzione</source>
        <translation>La grille a plus d'une solution</translation>
    </message>
    <message>
        <source>Schema accettato: ha più di una soluzione</source>
        <translation>Grille acceptée : elle a plus d'une solution</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>Il file delle impostazioni %1 non era un file normale ed è stato messo da parte: valgono le impostazioni iniziali.</source>
        <translation>Le fichier de paramètres %1 n'était pas un fichier ordinaire et a été mis de côté : les paramètres initiaux s'appliquent.</translation>
    </message>
    <message>
        <source>Le impostazioni non possono essere salvate: valgono solo fino alla chiusura del gioco.</source>
        <translation>Les paramètres ne peuvent pas être enregistrés : ils ne valent que jusqu'à la fermeture du jeu.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Non è stato possibile creare gli schemi.</source>
        <translation>Impossible de créer les grilles.</translation>
    </message>
    <message>
        <source>La stampa non è riuscita.</source>
        <translation>L'impression a échoué.</translation>
    </message>
    <message>
        <source>PDF salvato in %1</source>
        <translation>PDF enregistré dans %1</translation>
    </message>
    <message>
        <source>Non è stato possibile scrivere %1: %2</source>
        <translation>Impossible d'écrire %1 : %2</translation>
    </message>
    <message>
        <source>Numerella - pagina %1 di %2</source>
        <translation>Numerella - page %1 sur %2</translation>
    </message>
    <message>
        <source>Soluzioni</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Schemi di Numerella</source>
        <translation>Grilles de Numerella</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>Il byte 0x%1</source>
        <translation>L'octet 0x%1</translation>
    </message>
    <message>
        <source>Il carattere invisibile U+%1</source>
        <translation>Le caractère invisible U+%1</translation>
    </message>
    <message>
        <source>Il carattere «%1»</source>
        <translation>Le caractère « %1 »</translation>
    </message>
    <message>
        <source>Il testo non contiene uno schema</source>
        <translation>Le texte ne contient pas de grille</translation>
    </message>
    <message>
        <source>Il testo è troppo lungo per essere uno schema</source>
        <translation>Le texte est trop long pour être une grille</translation>
    </message>
    <message>
        <source>Lo schema ha troppo poche caselle: %1 invece di %2</source>
        <translation>La grille a trop peu de cases : %1 au lieu de %2</translation>
    </message>
    <message>
        <source>Lo schema ha troppe caselle: %1 invece di %2</source>
        <translation>La grille a trop de cases : %1 au lieu de %2</translation>
    </message>
    <message>
        <source>%1 in posizione %2 non è una cifra</source>
        <translation>%1 en position %2 n'est pas un chiffre</translation>
    </message>
    <message>
        <source>%1 alla riga %2, posizione %3, non è una cifra</source>
        <translation>%1 à la ligne %2, position %3, n'est pas un chiffre</translation>
    </message>
    <message>
        <source>Il file «%1» non esiste</source>
        <translation>Le fichier « %1 » n'existe pas</translation>
    </message>
    <message>
        <source>Il file «%1» non si può leggere</source>
        <translation>Le fichier « %1 » ne peut pas être lu</translation>
    </message>
    <message>
        <source>«%1» non è un file</source>
        <translation>« %1 » n'est pas un fichier</translation>
    </message>
    <message>
        <source>Il file «%1» è troppo grande per essere uno schema</source>
        <translation>Le fichier « %1 » est trop gros pour être une grille</translation>
    </message>
    <message>
        <source>Il file contiene %1 schemi: è aperto il primo</source>
        <translation>Le fichier contient %1 grilles : la première est ouverte</translation>
    </message>
    <message>
        <source>Il testo contiene %1 schemi: è aperto il primo</source>
        <translation>Le texte contient %1 grilles : la première est ouverte</translation>
    </message>
    <message>
        <source>È aperto lo schema della prima riga</source>
        <translation>La grille de la première ligne est ouverte</translation>
    </message>
    <message>
        <source>Righe che non sono uno schema: %1</source>
        <translation>Lignes qui ne sont pas une grille : %1</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>La partita salvata è danneggiata e non può essere caricata.</source>
        <translation>La partie enregistrée est endommagée et ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>Nessuna partita salvata.</source>
        <translation>Aucune partie enregistrée.</translation>
    </message>
    <message>
        <source>la cartella %1 non è scrivibile.</source>
        <translation>le dossier %1 n'est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>il file %1 è protetto e non può essere sostituito.</source>
        <translation>le fichier %1 est protégé et ne peut pas être remplacé.</translation>
    </message>
    <message>
        <source>la cartella %1 non è accessibile.</source>
        <translation>le dossier %1 n'est pas accessible.</translation>
    </message>
    <message>
        <source>mancano i permessi per leggere il file %1.</source>
        <translation>la permission de lire le fichier %1 manque.</translation>
    </message>
    <message>
        <source>la cartella %1 si trova su un disco di sola lettura.</source>
        <translation>le dossier %1 se trouve sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>il file %1 si trova su un disco di sola lettura.</source>
        <translation>le fichier %1 se trouve sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>lo spazio sul disco non è sufficiente nella cartella %1.</source>
        <translation>l'espace disque est insuffisant dans le dossier %1.</translation>
    </message>
    <message>
        <source>lo spazio sul disco non è sufficiente per il file %1.</source>
        <translation>l'espace disque est insuffisant pour le fichier %1.</translation>
    </message>
    <message>
        <source>la cartella %1 non esiste.</source>
        <translation>le dossier %1 n'existe pas.</translation>
    </message>
    <message>
        <source>il file %1 non esiste.</source>
        <translation>le fichier %1 n'existe pas.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 contiene un file al posto di una cartella.</source>
        <translation>le chemin du dossier %1 contient un fichier à la place d'un dossier.</translation>
    </message>
    <message>
        <source>il percorso del file %1 contiene un file al posto di una cartella.</source>
        <translation>le chemin du fichier %1 contient un fichier à la place d'un dossier.</translation>
    </message>
    <message>
        <source>non è stato possibile creare un file temporaneo nella cartella %1.</source>
        <translation>impossible de créer un fichier temporaire dans le dossier %1.</translation>
    </message>
    <message>
        <source>al posto del file %1 c&apos;è una cartella.</source>
        <translation>il y a un dossier à la place du fichier %1.</translation>
    </message>
    <message>
        <source>il disco ha dato un errore di lettura o scrittura nella cartella %1.</source>
        <translation>le disque a signalé une erreur de lecture ou d'écriture dans le dossier %1.</translation>
    </message>
    <message>
        <source>il disco ha dato un errore di lettura o scrittura sul file %1.</source>
        <translation>le disque a signalé une erreur de lecture ou d'écriture sur le fichier %1.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 è troppo lungo.</source>
        <translation>le chemin du dossier %1 est trop long.</translation>
    </message>
    <message>
        <source>il percorso del file %1 è troppo lungo.</source>
        <translation>le chemin du fichier %1 est trop long.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 passa per troppi collegamenti simbolici.</source>
        <translation>le chemin du dossier %1 passe par trop de liens symboliques.</translation>
    </message>
    <message>
        <source>il percorso del file %1 passa per troppi collegamenti simbolici.</source>
        <translation>le chemin du fichier %1 passe par trop de liens symboliques.</translation>
    </message>
    <message>
        <source>ci sono troppi file aperti per accedere alla cartella %1.</source>
        <translation>trop de fichiers sont ouverts pour accéder au dossier %1.</translation>
    </message>
    <message>
        <source>ci sono troppi file aperti per accedere al file %1.</source>
        <translation>trop de fichiers sont ouverts pour accéder au fichier %1.</translation>
    </message>
    <message>
        <source>la memoria non è sufficiente per accedere alla cartella %1.</source>
        <translation>la mémoire est insuffisante pour accéder au dossier %1.</translation>
    </message>
    <message>
        <source>la memoria non è sufficiente per accedere al file %1.</source>
        <translation>la mémoire est insuffisante pour accéder au fichier %1.</translation>
    </message>
    <message>
        <source>la cartella %1 è in uso dal sistema.</source>
        <translation>le dossier %1 est utilisé par le système.</translation>
    </message>
    <message>
        <source>il file %1 è in uso dal sistema.</source>
        <translation>le fichier %1 est utilisé par le système.</translation>
    </message>
    <message>
        <source>la cartella %1 è in uso da un programma in esecuzione.</source>
        <translation>le dossier %1 est utilisé par un programme en cours d'exécution.</translation>
    </message>
    <message>
        <source>il file %1 è in uso da un programma in esecuzione.</source>
        <translation>le fichier %1 est utilisé par un programme en cours d'exécution.</translation>
    </message>
    <message>
        <source>il disco non accetta un file nella cartella %1.</source>
        <translation>le disque n'accepte pas de fichier dans le dossier %1.</translation>
    </message>
    <message>
        <source>il disco non accetta il file %1.</source>
        <translation>le disque n'accepte pas le fichier %1.</translation>
    </message>
    <message>
        <source>errore imprevisto del sistema nella cartella %1.</source>
        <translation>erreur système inattendue dans le dossier %1.</translation>
    </message>
    <message>
        <source>errore imprevisto del sistema sul file %1.</source>
        <translation>erreur système inattendue sur le fichier %1.</translation>
    </message>
    <message>
        <source>Impossibile salvare la partita: </source>
        <translation>Impossible d'enregistrer la partie : </translation>
    </message>
    <message>
        <source>Impossibile leggere la partita salvata: </source>
        <translation>Impossible de lire la partie enregistrée : </translation>
    </message>
    <message>
        <source>La partita salvata non viene caricata: %1 è un collegamento a un altro file.</source>
        <translation>La partie enregistrée n'est pas chargée : %1 est un lien vers un autre fichier.</translation>
    </message>
    <message>
        <source>La partita salvata non può essere caricata: al posto del file %1 c&apos;è una cartella.</source>
        <translation>La partie enregistrée ne peut pas être chargée : il y a un dossier à la place du fichier %1.</translation>
    </message>
    <message>
        <source>La partita salvata non può essere caricata: %1 non è un file normale.</source>
        <translation>La partie enregistrée ne peut pas être chargée : %1 n'est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Impossibile salvare la partita: i dati della partita non sono validi.</source>
        <translation>Impossible d'enregistrer la partie : les données de la partie ne sont pas valides.</translation>
    </message>
    <message>
        <source>La partita è stata salvata, ma senza le note e il tempo: </source>
        <translation>La partie a été enregistrée, mais sans les notes ni le temps : </translation>
    </message>
    <message>
        <source>Impossibile salvare il record: </source>
        <translation>Impossible d'enregistrer le record : </translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>Le statistiche non possono essere salvate: </source>
        <translation>Les statistiques ne peuvent pas être enregistrées : </translation>
    </message>
    <message>
        <source>Le statistiche erano danneggiate: sono state messe da parte e ricominciano da zero.</source>
        <translation>Les statistiques étaient endommagées : elles ont été mises de côté et repartent de zéro.</translation>
    </message>
</context>
<context>
    <name>numerella::AidsPanel</name>
    <message>
        <source>Aiuti</source>
        <translation>Aides</translation>
    </message>
    <message>
        <source>Pulisci le note</source>
        <translation>Nettoyer les notes</translation>
    </message>
    <message>
        <source>Una cifra inserita sparisce dalle note della sua riga, colonna e riquadro</source>
        <translation>Un chiffre saisi disparaît des notes de sa ligne, de sa colonne et de son bloc</translation>
    </message>
    <message>
        <source>Segna i conflitti</source>
        <translation>Marquer les conflits</translation>
    </message>
    <message>
        <source>Segna in rosso le cifre ripetute nella stessa riga, colonna o riquadro</source>
        <translation>Marque en rouge les chiffres répétés dans une même ligne, colonne ou bloc</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Modalità note: una cifra scritta o scelta sul tastierino diventa una nota (N; Maiusc+cifra scrive una nota in ogni modalità)</source>
        <translation>Mode notes : un chiffre tapé ou choisi sur le pavé devient une note (N ; Maj+chiffre écrit une note dans tous les modes)</translation>
    </message>
    <message>
        <source>Modalità note</source>
        <translation>Mode notes</translation>
    </message>
    <message>
        <source>Candidati</source>
        <translation>Candidats</translation>
    </message>
    <message>
        <source>Scrive nelle note di ogni casella vuota le cifre che mancano nella sua riga, colonna e riquadro (Ctrl+K)</source>
        <translation>Écrit dans les notes de chaque case vide les chiffres qui manquent dans sa ligne, sa colonne et son bloc (Ctrl+K)</translation>
    </message>
</context>
<context>
    <name>numerella::AppearancePanel</name>
    <message>
        <source>Aspetto</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>I colori della finestra: chiari, scuri o come quelli del desktop</source>
        <translation>Les couleurs de la fenêtre : claires, sombres ou comme celles du bureau</translation>
    </message>
    <message>
        <source>Chiaro</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Scuro</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Come il sistema</source>
        <translation>Comme le système</translation>
    </message>
</context>
<context>
    <name>numerella::CellBox</name>
    <message>
        <source>Riga %1, colonna %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>, numero dato</source>
        <translation>, donné</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>notes : %1</translation>
    </message>
    <message>
        <source>in conflitto</source>
        <translation>en conflit</translation>
    </message>
</context>
<context>
    <name>numerella::ClockPanel</name>
    <message>
        <source>Tempo di gioco</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Tempo di gioco: %1</source>
        <translation>Temps de jeu : %1</translation>
    </message>
    <message>
        <source>Riprendi</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Riprende la partita (P)</source>
        <translation>Reprend la partie (P)</translation>
    </message>
    <message>
        <source>Ferma il tempo e copre la griglia (P)</source>
        <translation>Arrête l'horloge et couvre la grille (P)</translation>
    </message>
    <message>
        <source>Nuovo record!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>Nessun record: aiuto usato</source>
        <translation>Pas de record : aide utilisée</translation>
    </message>
</context>
<context>
    <name>numerella::CreditsPanel</name>
    <message>
        <source>Crediti...</source>
        <translation>Crédits...</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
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
        <translation>Voulez-vous vraiment voir la solution complète de la grille ?</translation>
    </message>
    <message>
        <source>Verranno cancellate tutte le caselle inserite dall&apos;utente.<byte value="xd"/>
Continuare?</source>
        <translation>Tous les chiffres que vous avez saisis seront effacés.<byte value="xd"/>
Continuer ?</translation>
    </message>
    <message>
        <source>Il tuo salvataggio sarà sovrascritto a quello precedente!<byte value="xd"/>
Sicuro di voler salvare?</source>
        <translation>Votre sauvegarde remplacera la précédente !<byte value="xd"/>
Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>Controllo della griglia e generazione della soluzione in corso...<byte value="xd"/>
Attendere prego...</source>
        <translation>Vérification de la grille et calcul de la solution...<byte value="xd"/>
Veuillez patienter...</translation>
    </message>
    <message>
        <source>Soluzione non trovata! Potrebbe essere troppo difficile oppure avere soluzioni multiple...</source>
        <translation>Aucune solution trouvée ! La grille est peut-être trop difficile ou a plusieurs solutions...</translation>
    </message>
    <message>
        <source>Menù principale</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Nuova partita</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Inserisci schema</source>
        <translation>Saisir une grille</translation>
    </message>
    <message>
        <source>Carica partita</source>
        <translation>Charger la partie</translation>
    </message>
    <message>
        <source>Crediti</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Gestione partita</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Colora numeri</source>
        <translation>Colorer les chiffres</translation>
    </message>
    <message>
        <source>Mostra soluzione</source>
        <translation>Montrer la solution</translation>
    </message>
    <message>
        <source>Suggerimento</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Resetta</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Salva partita</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Controlla</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Esci dalla partita</source>
        <translation>Quitter la partie</translation>
    </message>
    <message>
        <source>Nuovo schema</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Usa schema</source>
        <translation>Utiliser la grille</translation>
    </message>
    <message>
        <source>Torna al menù</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Creazione gioco in corso...<byte value="xd"/>
Attendere prego...</source>
        <translation>Création de la partie...<byte value="xd"/>
Veuillez patienter...</translation>
    </message>
    <message>
        <source>Riprendere la partita interrotta?</source>
        <translation>Reprendre la partie interrompue ?</translation>
    </message>
    <message>
        <source>Partita salvata</source>
        <translation>Partie enregistrée</translation>
    </message>
    <message>
        <source>Salvare la partita?</source>
        <translation>Enregistrer la partie ?</translation>
    </message>
    <message>
        <source>Il record non è stato salvato.</source>
        <translation>Le record n'a pas été enregistré.</translation>
    </message>
    <message>
        <source>Azzerare le statistiche?<byte value="xd"/>
I migliori tempi restano.</source>
        <translation>Réinitialiser les statistiques ?<byte value="xd"/>
Les meilleurs temps sont conservés.</translation>
    </message>
    <message>
        <source>Partita in corso</source>
        <translation>Partie en cours</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Esporta PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>La lingua scelta vale dal prossimo avvio del gioco.</source>
        <translation>La langue choisie s'applique au prochain démarrage du jeu.</translation>
    </message>
</context>
<context>
    <name>numerella::GridPanel</name>
    <message>
        <source>Griglia</source>
        <translation>Grille</translation>
    </message>
</context>
<context>
    <name>numerella::LanguagePanel</name>
    <message>
        <source>Lingua</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>La lingua del gioco: la scelta vale dal prossimo avvio</source>
        <translation>La langue du jeu : le choix s'applique au prochain démarrage</translation>
    </message>
    <message>
        <source>Come il sistema</source>
        <translation>Comme le système</translation>
    </message>
</context>
<context>
    <name>numerella::MessagePanel</name>
    <message>
        <source>Messaggio:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>numerella::NewGameOptionsPanel</name>
    <message>
        <source>Opzioni per la creazione di una nuova partita</source>
        <translation>Options pour une nouvelle partie</translation>
    </message>
    <message>
        <source>Scegli la difficoltà</source>
        <translation>Choisissez la difficulté</translation>
    </message>
    <message>
        <source>Crea!</source>
        <translation>Créer !</translation>
    </message>
    <message>
        <source>Miglior tempo: %1</source>
        <translation>Meilleur temps : %1</translation>
    </message>
    <message>
        <source>Miglior tempo %1: %2</source>
        <translation>Meilleur temps en %1 : %2</translation>
    </message>
    <message>
        <source>Una sola soluzione</source>
        <translation>Une seule solution</translation>
    </message>
    <message>
        <source>Ogni nuova partita avrà una sola soluzione, e uno schema inserito sarà accettato solo se ne ha una sola</source>
        <translation>Chaque nouvelle partie aura une seule solution, et une grille saisie ne sera acceptée que si elle n'en a qu'une</translation>
    </message>
    <message>
        <source>Schema simmetrico</source>
        <translation>Grille symétrique</translation>
    </message>
    <message>
        <source>I numeri dati di ogni nuova partita formano un disegno simmetrico rispetto al centro della griglia</source>
        <translation>Les chiffres donnés de chaque nouvelle partie forment un motif symétrique par rapport au centre de la grille</translation>
    </message>
    <message>
        <source>Statistiche</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Partite iniziate e risolte, tempi e serie di ogni livello</source>
        <translation>Parties commencées et résolues, temps et séries de chaque niveau</translation>
    </message>
    <message>
        <source>Riprendi la partita interrotta</source>
        <translation>Reprendre la partie interrompue</translation>
    </message>
    <message>
        <source>La partita in corso è conservata e, al prossimo avvio, viene proposta di nuovo</source>
        <translation>La partie en cours est conservée et proposée à nouveau au prochain lancement</translation>
    </message>
</context>
<context>
    <name>numerella::NumberPad</name>
    <message>
        <source>Numeri</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Vide</translation>
    </message>
</context>
<context>
    <name>numerella::PadButton</name>
    <message>
        <source>Completo</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Ne mancano %1</source>
        <translation>Il en manque %1</translation>
    </message>
</context>
<context>
    <name>numerella::PauseCover</name>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Premi P o fai clic per riprendere</source>
        <translation>Appuyez sur P ou cliquez pour reprendre</translation>
    </message>
</context>
<context>
    <name>numerella::PrintButton</name>
    <message>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Stampa o esporta in PDF (Ctrl+P)</source>
        <translation>Imprimer ou exporter en PDF (Ctrl+P)</translation>
    </message>
</context>
<context>
    <name>numerella::PrintOptionsDialog</name>
    <message>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Anteprima...</source>
        <translation>Aperçu...</translation>
    </message>
    <message>
        <source>Esporta PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cosa stampare</source>
        <translation>Contenu à imprimer</translation>
    </message>
    <message>
        <source>La partita in corso</source>
        <translation>La partie en cours</translation>
    </message>
    <message>
        <source>Con i numeri inseriti</source>
        <translation>Avec les chiffres saisis</translation>
    </message>
    <message>
        <source>Nuovi schemi</source>
        <translation>Nouvelles grilles</translation>
    </message>
    <message>
        <source>Una sola soluzione</source>
        <translation>Une seule solution</translation>
    </message>
    <message>
        <source>Livello:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Schemi per pagina:</source>
        <translation>Grilles par page :</translation>
    </message>
    <message>
        <source>Pagine:</source>
        <translation>Pages :</translation>
    </message>
    <message>
        <source>Con le soluzioni in fondo</source>
        <translation>Avec les solutions à la fin</translation>
    </message>
    <message>
        <source>Schemi in tutto: %1</source>
        <translation>Grilles au total : %1</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Creazione degli schemi in corso: %1 di %2...</source>
        <translation>Création des grilles en cours : %1 sur %2...</translation>
    </message>
</context>
<context>
    <name>numerella::StatisticsPanel</name>
    <message>
        <source>Statistiche</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Riporta a zero i conteggi e le serie di ogni livello</source>
        <translation>Remet à zéro les compteurs et les séries de chaque niveau</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Partite iniziate</source>
        <translation>Parties commencées</translation>
    </message>
    <message>
        <source>Risolte</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>Risolte senza aiuti</source>
        <translation>Résolues sans aide</translation>
    </message>
    <message>
        <source>Miglior tempo</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Tempo medio</source>
        <translation>Temps moyen</translation>
    </message>
    <message>
        <source>Serie attuale</source>
        <translation>Série actuelle</translation>
    </message>
    <message>
        <source>Serie più lunga</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
</context>
</TS>
