/*
 * Chooses which manifests and events to output and hands them to the report forms, which draw,
 * print or write them. Manifests come from the caller's argument or, when it is null, from the
 * linked component; events come from the component. Both file-writing operations clear ArquivoPDF
 * first and then record what they produce, so callers can read the names afterwards.
 */
#include "fiscal/mdfe/MDFeDAMDFeRL.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/mdfe/DAMDFeRL.h"
#include "fiscal/mdfe/EventoMDFe.h"
#include "fiscal/mdfe/MDFe.h"
#include "fiscal/mdfe/MDFeDAEventoRL.h"
#include "fiscal/mdfe/Manifestos.h"
#include "fiscal/mdfe/VEZuMDFe.h"

namespace MDFe {

void TVEZuMDFeDAMDFeRL::ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf,
                                       int Copias) {
  AtribuiNumCopias(Copias);
  NomeArquivoSaida = ArquivoPdf;
  Impressora = NomeImpressora;
}

void TVEZuMDFeDAMDFeRL::ImprimeOuGeraPdf() {
  if (!NomeArquivoSaida.empty()) {
    ImprimirDAMDFePDF();
    return;
  }
  NomeArquivoSaida = "DAMDFe";
  ImprimirDAMDFe();
}

// The pointers refer to manifests owned by the caller or the component's collection, so the list
// must not outlive them. A null argument without a linked component gives an empty list.
std::vector<const TMDFe*> TVEZuMDFeDAMDFeRL::ListaManifestos(const TMDFe* MDFe) const {
  if (MDFe) return {MDFe};
  std::vector<const TMDFe*> Lista;
  if (VEZuMDFe())
    for (size_t I = 0; I < VEZuMDFe()->Manifestos().Quantidade(); ++I)
      Lista.push_back(&VEZuMDFe()->Manifestos().PegaItem(I).MDFe);
  return Lista;
}

// The ID is reduced to digits, dropping its "MDFe" prefix, so Chave must be bare digits to match.
// The first match wins.
const TMDFe* TVEZuMDFeDAMDFeRL::ManifestoDaChave(const std::string& Chave) const {
  for (const TMDFe* M : ListaManifestos(nullptr))
    if (SomenteDigitos(M->infMDFe.ID) == Chave) return M;
  return nullptr;
}

void TVEZuMDFeDAMDFeRL::ImprimirDAMDFe(const TMDFe* MDFe) {
  TfrlDAMDFeRL::Imprime(*this, ListaManifestos(MDFe));
}

void TVEZuMDFeDAMDFeRL::ImprimirDAMDFePDF(const TMDFe* MDFe) {
  AtribuiArquivoPDF("");
  if (MDFe) {
    // The name is the key digits plus "-mdfe.pdf", which keeps manifests apart in the same folder.
    const std::string Arquivo = MontaNomeArquivoPdf(
        PegaPathPDF(), SomenteDigitos(MDFe->infMDFe.ID) + "-mdfe.pdf", NomeDocumento());
    TfrlDAMDFeRL::GeraPdf(*this, {MDFe}, Arquivo);
    AtribuiArquivoPDF(Arquivo);
    return;
  }
  const std::vector<const TMDFe*> Lista = ListaManifestos(nullptr);
  if (Lista.empty()) return;
  AtribuiArquivoPDF(NomeArquivoSaida);
  TfrlDAMDFeRL::GeraPdf(*this, Lista, NomeArquivoSaida);
}

void TVEZuMDFeDAMDFeRL::ImprimirDAMDFePDF(std::ostream* Saida, const TMDFe* MDFe) {
  if (!Saida) throw EVEZuMDFeException("AStream precisa estar definido");
  const std::vector<const TMDFe*> Lista = ListaManifestos(MDFe);
  // With nothing to print, the stream is left untouched.
  if (!Lista.empty()) TfrlDAMDFeRL::GeraPdfEmFluxo(*this, Lista, *Saida);
}

void TVEZuMDFeDAMDFeRL::ImprimirEVENTO(const TMDFe* MDFe) {
  if (!VEZuMDFe()) return;
  const TInfEventoCollection& Eventos = VEZuMDFe()->EventoMDFe().Evento;
  for (size_t I = 0; I < Eventos.Quantidade(); ++I) {
    const TInfEventoCollectionItem& Evento = Eventos.PegaItem(I);
    TfrmMDFeDAEventoRL::Imprime(*this, Evento, MDFe ? MDFe : ManifestoDaChave(Evento.InfEvento.chMDFe));
  }
}

void TVEZuMDFeDAMDFeRL::ImprimirEVENTOPDF(const TMDFe* MDFe) {
  AtribuiArquivoPDF("");
  if (!VEZuMDFe()) return;
  const TInfEventoCollection& Eventos = VEZuMDFe()->EventoMDFe().Evento;
  std::string Arquivos;
  for (size_t I = 0; I < Eventos.Quantidade(); ++I) {
    const TInfEventoCollectionItem& Evento = Eventos.PegaItem(I);
    const std::string Arquivo = MontaNomeArquivoPdf(
        PegaPathPDF(), SomenteDigitos(Evento.InfEvento.Id) + "-procEventoMDFe.pdf", NomeDocumento());
    TfrmMDFeDAEventoRL::GeraPdf(*this, Evento,
                                MDFe ? MDFe : ManifestoDaChave(SomenteDigitos(Evento.InfEvento.chMDFe)),
                                Arquivo);
    // The separator goes before each name except the first, so two files give "a.pdf", CR LF,
    // "b.pdf" with no trailing break.
    Arquivos += (Arquivos.empty() ? "" : "\r\n") + Arquivo;
  }
  AtribuiArquivoPDF(Arquivos);
}

}  // namespace MDFe
