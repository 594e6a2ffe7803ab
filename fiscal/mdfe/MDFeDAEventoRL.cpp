/*
 * Prints an MDF-e event or saves it as a PDF. The static Imprime and GeraPdf each build a portrait
 * form on the stack, scale it, prepare the document and hand it to the preview, the printer or the
 * file. The form lives just for that call and borrows its data from the caller.
 */
#include "fiscal/mdfe/MDFeDAEventoRL.h"

#include "fiscal/core/DFeUtil.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/mdfe/EventoMDFe.h"
#include "fiscal/mdfe/MDFeDAEventoRLRetrato.h"
#include "fiscal/mdfe/MDFeDAMDFeClass.h"
#include "platform/report/Unidades.h"
#include "platform/report/Visualizacao.h"

namespace MDFe {

// Keeps references and a pointer, not copies, so the arguments must outlive the form.
TfrmMDFeDAEventoRL::TfrmMDFeDAEventoRL(const TVEZuMDFeDAMDFeClass& DAMDFe,
                                       const TInfEventoCollectionItem& Evento, const TMDFe* MDFe)
    : FDAMDFe(DAMDFe), FEvento(Evento), FMDFe(MDFe) {
  RLMDFeEvento.Papel = Rel::PapelA4;
  RLMDFeEvento.Margens = {7, 7, 7, 7};
}

void TfrmMDFeDAEventoRL::AplicaEscala() {
  // The ratio is the factor: a NovaEscala equal to UnidadesPorPolegada gives 1, twice that gives
  // 2.
  if (FDAMDFe.AlterarEscalaPadrao && FDAMDFe.NovaEscala > 0)
    Rel::Escala(RLMDFeEvento, FDAMDFe.NovaEscala / Rel::UnidadesPorPolegada);
}

Rel::TOpcoesPdf TfrmMDFeDAEventoRL::PreencheInfoPdf() const {
  // Key, sequence and date come from the authority's answer; the CNPJ comes from the event sent.
  const TRetInfEvento& Resposta = FEvento.RetInfEvento;
  Rel::TOpcoesPdf Opcoes;
  Opcoes.Titulo = "DAMDFe EVENTO - MDFe " + Resposta.chMDFe;
  Opcoes.PalavrasChave = "Número: " + FormataNumeroDocumentoFiscal(std::to_string(Resposta.nSeqEvento)) +
                         "; Data de emissão: " + FormatDateTime("dd/mm/yyyy", Resposta.dhRegEvento) +
                         "; CNPJ: " + FEvento.InfEvento.CNPJCPF;
  return Opcoes;
}

void TfrmMDFeDAEventoRL::Imprime(const TVEZuMDFeDAMDFeClass& DAMDFe, const TInfEventoCollectionItem& Evento,
                                 const TMDFe* MDFe) {
  TfrmMDFeDAEventoRLRetrato Formulario(DAMDFe, Evento, MDFe);
  // Must come before Prepara, which lays out the document from the report as it stands.
  Formulario.AplicaEscala();
  const Rel::TDocumento Documento = Formulario.RLMDFeEvento.Prepara();
  // The preview replaces direct printing, so the printer options are not set up.
  if (DAMDFe.MostraPreview) {
    Rel::Visualiza(Documento, Formulario.RLMDFeEvento.Titulo);
    return;
  }
  Rel::TOpcoesImpressao Opcoes;
  TDFeReportFortes::ConfiguraImpressao(Opcoes, DAMDFe);
  Rel::Imprime(Documento, Opcoes);
}

void TfrmMDFeDAEventoRL::GeraPdf(const TVEZuMDFeDAMDFeClass& DAMDFe, const TInfEventoCollectionItem& Evento,
                                 const TMDFe* MDFe, const std::string& Arquivo) {
  TfrmMDFeDAEventoRLRetrato Formulario(DAMDFe, Evento, MDFe);
  Formulario.AplicaEscala();
  const std::string Nome = TDFeReportFortes::ConfiguraFiltroPdf(Arquivo);
  Rel::GravaPdf(Formulario.RLMDFeEvento.Prepara(), Nome, Formulario.PreencheInfoPdf());
}

}  // namespace MDFe
