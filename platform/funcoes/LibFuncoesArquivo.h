#pragma once
// File and folder routines of LibFuncoes. Texts written to or read from
// files by these routines are 8-bit Windows-1252, the code page of the files
// the system exchanges. A file is read-only when its owner may not write it,
// and hidden when its name begins with ".".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"

// Size in bytes, last-write date (whole days) and time of day; false when
// the file does not exist.
bool LeInfoArquivo(const std::string& Arquivo, int64_t& Tamanho, TDateTime& Data, TDateTime& Hora);
// False, after the message "Arquivo:" + name + " não existe", when the file
// does not exist.
bool LeAtributosArquivo(const std::string& Arquivo, bool& SomenteLeitura, bool& Oculto);
bool ArquivoPermiteGravacao(const std::string& Arquivo);
// Clears the list and fills it with the names (without folder, in name
// order) of the plain files of the folder that match the mask; the mask
// ignores case and "*.*" takes every name.
void ListaArquivosPasta(std::vector<std::string>& Lista, const std::string& Pasta, const std::string& Mascara);
// A read-only file is deleted only when asked to clear that first. Answers
// whether the file is gone.
bool ApagaArquivo(const std::string& Arquivo, bool LimpaSomenteLeitura);
// Copies keeping the last-write time; a missing source answers true. The
// questions go through MostraMensagem.
bool CopiaArquivo(const std::string& Origem, const std::string& Destino, bool SubstituiExistente,
                  bool LimpaSomenteLeitura, bool PerguntaAntesSubstituir, bool OfereceRepetir,
                  bool OfereceIgnorar, bool IgnoraIguais);
std::string NomeArquivoSemExtensao(const std::string& Caminho);
// Creates the folder with every missing parent; true also when it exists.
bool CriaPasta(const std::string& Pasta);
// The text as the whole file; answers true and raises EInOutError on failure.
bool GravaTextoArquivo(const std::string& Arquivo, const std::string& Texto);
// The whole file; answers true and raises EInOutError on failure.
bool LeTextoArquivo(const std::string& Arquivo, std::string& Texto);
// The text as a line at the end of the file, or at its start when asked;
// creates a missing file. Raises EInOutError on failure.
void GravaLogArquivo(const std::string& Arquivo, const std::string& Texto, bool NoInicio);
// Appends to an existing file, or (without Acrescenta) replaces the file;
// shows why and answers false when it cannot.
bool GravaArquivoFinal(const std::string& Arquivo, const std::string& Texto, bool Acrescenta);
// The id of the file system holding the path, as 8 upper-case hexadecimal
// digits; empty when the path does not exist.
std::string NumeroSerieVolume(const std::string& Caminho);
// $TMPDIR or /tmp, with a final "/".
std::string PastaTemporaria();
// The user's home folder ($HOME, else the account's).
std::string PastaPessoal();
// The user's documents folder (XDG_DOCUMENTS_DIR), else the home folder.
std::string PastaMeusDocumentos();
