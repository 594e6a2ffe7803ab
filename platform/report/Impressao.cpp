// Printing: the document goes to the CUPS queue as PDF.
#include <algorithm>
#include <sstream>

#include <cups/cups.h>

#include "platform/base/Log.h"
#include "platform/report/Saida.h"

namespace Rel {

namespace {

// A job already created is cancelled.
[[noreturn]] void Falha(const std::string& Impressora, int Trabalho) {
  // Read before the cancel, which would replace the last error. Null is turned into an empty text,
  // since a std::string cannot be built from it.
  const std::string Motivo = cupsLastErrorString() ? cupsLastErrorString() : "";
  if (Trabalho > 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, Impressora.c_str(), Trabalho, 0);
  RegistraLog("Impressão em " + Impressora + ": " + Motivo);
  throw ERelatorio("Não foi possível imprimir em \"" + Impressora + "\": " + Motivo);
}

}  // namespace

void Imprime(const TDocumento& Documento, const TOpcoesImpressao& Opcoes) {
  std::ostringstream Pdf;
  // The PDF is made before CUPS is asked for a job, so a document that fails to render leaves
  // nothing in the queue.
  GravaPdf(Documento, Pdf);
  const std::string Dados = Pdf.str();

  std::string Impressora = Opcoes.Impressora;
  if (Impressora.empty()) {
    const char* Padrao = cupsGetDefault();
    if (!Padrao) throw ERelatorio("Nenhuma impressora padrão definida.");
    Impressora = Padrao;
  }
  const std::string Titulo = !Opcoes.TituloTrabalho.empty() ? Opcoes.TituloTrabalho
                             : !Documento.Titulo().empty()  ? Documento.Titulo()
                                                            : "Documento";
  cups_option_t* OpcoesCups = nullptr;
  int Quantidade = 0;
  // Zero or fewer copies leaves the number to the queue. cupsAddOption answers the new count,
  // which has to go into the next call together with the array.
  if (Opcoes.Copias > 0) Quantidade = cupsAddOption("copies", std::to_string(Opcoes.Copias).c_str(), 0, &OpcoesCups);
  // First page 1 with no last page means the whole document and adds no option. First 3 and last 0
  // give "3-", open to the end; first 0 and last 2 give "1-2".
  if (Opcoes.PrimeiraPagina > 1 || Opcoes.UltimaPagina > 0) {
    const std::string Intervalo = std::to_string(std::max(Opcoes.PrimeiraPagina, 1)) + "-" +
                                  (Opcoes.UltimaPagina > 0 ? std::to_string(Opcoes.UltimaPagina) : "");
    Quantidade = cupsAddOption("page-ranges", Intervalo.c_str(), Quantidade, &OpcoesCups);
  }
  const int Trabalho = cupsCreateJob(CUPS_HTTP_DEFAULT, Impressora.c_str(), Titulo.c_str(), Quantidade, OpcoesCups);
  // Released before the result is tested, so the failing path does not leak them.
  cupsFreeOptions(Quantidade, OpcoesCups);
  if (Trabalho <= 0) Falha(Impressora, 0);
  // Each step runs only if the one before it succeeded. The 1 tells CUPS that no other document
  // follows in this job.
  const bool Enviado =
      cupsStartDocument(CUPS_HTTP_DEFAULT, Impressora.c_str(), Trabalho, Titulo.c_str(), CUPS_FORMAT_PDF, 1) ==
          HTTP_STATUS_CONTINUE &&
      cupsWriteRequestData(CUPS_HTTP_DEFAULT, Dados.data(), Dados.size()) == HTTP_STATUS_CONTINUE &&
      cupsFinishDocument(CUPS_HTTP_DEFAULT, Impressora.c_str()) == IPP_STATUS_OK;
  // The job exists by now, so its number goes along to be cancelled.
  if (!Enviado) Falha(Impressora, Trabalho);
}

}  // namespace Rel
