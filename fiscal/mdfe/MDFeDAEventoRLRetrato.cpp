/*
 * Lays out one fiscal event on a portrait report, band by band, while the object is being
 * constructed. The constructor sets the report title and margins and then runs the builder methods
 * in sequence, each adding one band to RLMDFeEvento. TipoImpresso reduces the event type to a
 * small enum that selects the titles, the description lines and what the description band shows.
 * The builders share the event, the manifest pointer and the printout settings kept by the base
 * class. Framed values go through CelulaEvento, so frame, inset and font stay uniform across
 * bands.
 */
#include "fiscal/mdfe/MDFeDAEventoRLRetrato.h"

#include <vector>

#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/impressao/DesenhoDFe.h"
#include "fiscal/mdfe/EventoMDFe.h"
#include "fiscal/mdfe/MDFe.h"
#include "fiscal/mdfe/MDFeDAMDFeClass.h"
#include "platform/base/Texto.h"
#include "platform/report/Unidades.h"

namespace MDFe {

namespace {

using namespace DesenhoDFe;
using Rel::TAlinhamento;

// Cells of a full row add up to this width: the last issuer row is 110 + 290 + 160 + 181 = 741.
// Widening one cell means narrowing a neighbour, or the row runs past the centred headings and the
// description frame.
constexpr double LarguraEvento = 741;
constexpr double LegendaEvento = 6.5;
constexpr TAlinhamento CentroEvento = TAlinhamento::Centro;
constexpr const char* Courier = "Courier New";

// The values serve as indexes into Titulos, so their order is tied to the rows of that table.
enum TTipoImpresso { tiCancelamento, tiEncerramento, tiCondutor, tiInclusaoDFe, tiPagamento, tiOutro };

// Event types without a case of their own become tiOutro, which has a title row but no description
// text.
TTipoImpresso TipoImpresso(TdfTpEvento Tipo) {
  switch (Tipo) {
    case evCancelamento: return tiCancelamento;
    case evEncerramento: return tiEncerramento;
    case evInclusaoCondutor: return tiCondutor;
    case evCodigo110115: return tiInclusaoDFe;
    case evCodigo110116: return tiPagamento;
    default: return tiOutro;
  }
}

struct TTitulos {
  const char* Linha1;
  const char* Linha2;
  const char* Linha3;
  const char* Evento;  // heading of the event band
};

// One row per TTipoImpresso, in the same order: tiEncerramento is 1 and picks the second row. A
// new enum value needs its row at the matching position, because the lookups index the array
// without a bounds check.
const TTitulos Titulos[] = {
    {"CANCELAMENTO", "Não possui valor fiscal, simples representação do Cancelamento indicado abaixo.",
     "CONSULTE A AUTENTICIDADE DO CANCELAMENTO NO SITE DA SEFAZ AUTORIZADORA.", "CANCELAMENTO"},
    {"ENCERRAMENTO", "Não possui valor fiscal, simples representação do Encerramento indicado abaixo.",
     "CONSULTE A AUTENTICIDADE DO ENCERRAMENTO NO SITE DA SEFAZ AUTORIZADORA.", "ENCERRAMENTO"},
    {"INCLUSÃO DE CONDUTOR",
     "Não possui valor fiscal, simples representação da Inclusão de Condutor indicada abaixo.",
     "CONSULTE A AUTENTICIDADE DA INCLUSÃO DE CONDUTOR NO SITE DA SEFAZ AUTORIZADORA.",
     "INCLUSÃO DE CONDUTOR"},
    {"INCLUSÃO DE DOCUMENTOS FISCAIS ELETRÔNICOS",
     "Não possui valor fiscal, simples representação da Inclusão de DF-e indicada abaixo.",
     "CONSULTE A AUTENTICIDADE DA INCLUSÃO DE DF-e NO SITE DA SEFAZ AUTORIZADORA.", "INCLUSÃO DE DF-e"},
    {"PAGAMENTO DA OPERAÇÃO DE TRANSPORTE",
     "Não possui valor fiscal, simples representação do Pagamento da Operação de Transporte indicada abaixo.",
     "CONSULTE A AUTENTICIDADE DO PAGAMENTO DA OPERAÇÃO NO SITE DA SEFAZ AUTORIZADORA.",
     "PAGAMENTO DA OPERAÇÃO DE TRANSPORTE"},
    {"CARTA DE CORREÇÃO ELETRÔNICA", "Não possui valor fiscal, simples representação da CC-e indicada abaixo.",
     "CONSULTE A AUTENTICIDADE DA CARTA DE CORREÇÃO ELETRÔNICA NO SITE DA SEFAZ AUTORIZADORA.",
     "CARTA DE CORREÇÃO ELETRÔNICA"},
};

// The lines of the description memo of a printed type.
std::string Descricao(TTipoImpresso Tipo, const TDetEvento& D) {
  // The cancellation and closing labels are padded to 27 characters, so their colons line up in
  // the fixed-width font that MontaDescricao sets. Keep that width when changing a label.
  switch (Tipo) {
    case tiCancelamento:
      return JuntaLinhas({"Protocolo do MDFe Cancelado: " + D.nProt, "Motivo do Cancelamento     : " + D.xJust});
    case tiEncerramento:
      return JuntaLinhas({"Protocolo do MDFe Encerrado: " + D.nProt,
                          "Data do Encerramento       : " + FormatDateTime("dd/mm/yyyy", D.dtEnc),
                          "Código da UF               : " + std::to_string(D.cUF),
                          "Código do Município        : " + std::to_string(D.cMun)});
    case tiCondutor: return JuntaLinhas({"Dados do Motorista", "CPF : " + D.CPF, "Nome: " + D.xNome});
    case tiInclusaoDFe: {
      // The heading with the loading municipality comes first, then one "key - unloading
      // municipality" line per document. With no documents the heading stands alone.
      std::vector<std::string> Linhas{"Chaves das NF-e - Local de Carregamento: " + D.xMunCarrega};
      for (size_t I = 0; I < D.infDoc.Quantidade(); ++I)
        Linhas.push_back(D.infDoc.PegaItem(I).chNFe + " - " + D.infDoc.PegaItem(I).xMunDescarga);
      return JuntaLinhas(Linhas);
    }
    case tiPagamento: return "Protocolo do MDFe Pago: " + D.nProt;
    case tiOutro: break;
  }
  // Reached for tiOutro; MontaDescricao hides the memo in that case, so the empty text leaves no
  // blank area with a meaning.
  return {};
}

// A framed cell with its caption above its value.
void CelulaEvento(Rel::TContainer& Banda, const std::string& Nome, double X, double Y, double L, double A,
                  const std::string& Rotulo, const std::string& Valor) {
  // The text is inset 3 units on both sides, hence L - 6. In a cell 34 high the caption takes 2 to
  // 12 and the value 14 to 33, one unit above the lower edge; a cell of 15 or less would leave the
  // value no height.
  Caixa(Banda, X, Y, L, A);
  Texto(Banda, "", X + 3, Y + 2, L - 6, 10, Rotulo, LegendaEvento, true).Fonte.Nome = Courier;
  Texto(Banda, Nome, X + 3, Y + 14, L - 6, A - 15, Valor, 8).Fonte.Nome = Courier;
}

}  // namespace

// The base constructor runs first and supplies the FEvento, FMDFe and FDAMDFe that the builders
// read. The builder calls follow the order of the bands on the page, so moving a call moves its
// band.
TfrmMDFeDAEventoRLRetrato::TfrmMDFeDAEventoRLRetrato(const TVEZuMDFeDAMDFeClass& DAMDFe,
                                                     const TInfEventoCollectionItem& Evento, const TMDFe* MDFe)
    : TfrmMDFeDAEventoRL(DAMDFe, Evento, MDFe) {
  RLMDFeEvento.Titulo = "Evento: " + FormataNumeroDocumentoFiscal(std::to_string(Evento.InfEvento.nSeqEvento));
  TDFeReportFortes::ConfiguraMargens(RLMDFeEvento, FDAMDFe);
  MontaTitulo();
  // Both builders dereference FMDFe, so an event whose manifest isn't at hand is printed without
  // these two bands.
  if (FMDFe) {
    MontaDocumento();
    MontaEmitente();
  }
  MontaEvento();
  MontaDescricao();
  MontaSistema();
}

void TfrmMDFeDAEventoRLRetrato::MontaTitulo() {
  Rel::TBanda& B = RLMDFeEvento.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlb_01_Titulo", 73);
  const TTitulos& T = Titulos[TipoImpresso(FEvento.InfEvento.tpEvento)];
  Texto(B, "rllTituloEvento", 0, 4, LarguraEvento, 22, T.Linha1, Rel::PontosDeUnidades(16), true, CentroEvento)
      .Fonte.Nome = Courier;
  Texto(B, "rllLinha2", 0, 32, LarguraEvento, 14, T.Linha2, 8, false, CentroEvento).Fonte.Nome = Courier;
  Texto(B, "rllLinha3", 0, 52, LarguraEvento, 14, T.Linha3, 8, false, CentroEvento).Fonte.Nome = Courier;
}

void TfrmMDFeDAEventoRLRetrato::MontaDocumento() {
  Rel::TBanda& B = RLMDFeEvento.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlb_02_Documento", 90);
  const TIde& Ide = FMDFe->ide;
  // The ID is the prefix "MDFe" followed by the 44-digit key, so the copy starts at offset 4. An
  // ID stored without the prefix would lose its first four digits here.
  const std::string Chave = Utf8::Copia(FMDFe->infMDFe.ID, 4, 44);
  Texto(B, "", 0, 2, LarguraEvento, 14, "MANIFESTO ELETRÔNICO DE DOCUMENTOS FISCAIS- MDF-e", 8, true, CentroEvento)
      .Fonte.Nome = Courier;
  CelulaEvento(B, "rllModelo", 0, 18, 60, 34, "MODELO", Ide.mod);
  CelulaEvento(B, "rllSerie", 60, 18, 60, 34, "SÉRIE", std::to_string(Ide.serie));
  CelulaEvento(B, "rllNumero", 120, 18, 110, 34, "NÚMERO", FormataNumeroDocumentoFiscal(std::to_string(Ide.nMDF)));
  CelulaEvento(B, "rllEmissao", 230, 18, 210, 34, "DATA E HORA DE EMISSÃO", DataHora(Ide.dhEmi));
  CelulaEvento(B, "rllChave", 0, 52, 440, 36, "Chave de acesso", FormataChaveAcessoEspacada(Chave));
  // The cells to the left end at 440 (60 + 60 + 110 + 210), which leaves the space from 448 on for
  // the bars. They encode the bare key; the spaced form is for the reader's eye.
  Rel::TCodigoBarras& Barras = B.Adiciona<Rel::TCodigoBarras>("rlbCodigoBarras", 448, 20, 292, 66);
  Barras.Tipo = Rel::TTipoCodigoBarras::Code128;
  Barras.Texto = Chave;
}

// Requires FMDFe. The three rows start at 16, 50 and 84 and are 34 high, so the last ends at 118
// inside the band of 120; a further row needs a taller band.
void TfrmMDFeDAEventoRLRetrato::MontaEmitente() {
  Rel::TBanda& B = RLMDFeEvento.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlb_03_Emitente", 120);
  const Temit& E = FMDFe->emit;
  const TenderEmit& End = E.enderEmit;
  Texto(B, "", 0, 2, LarguraEvento, 14, "EMITENTE", 8, true, CentroEvento).Fonte.Nome = Courier;
  CelulaEvento(B, "rllRazaoSocial", 0, 16, 500, 34, "NOME / RAZÃO SOCIAL", E.xNome);
  CelulaEvento(B, "rllCNPJ", 500, 16, 241, 34, "CNPJ", FormataCnpjOuCpf(E.CNPJCPF));
  CelulaEvento(B, "rllEndereco", 0, 50, 500, 34, "ENDEREÇO", End.xLgr + ", " + End.nro);
  CelulaEvento(B, "rllBairro", 500, 50, 241, 34, "BAIRRO", End.xBairro);
  CelulaEvento(B, "rllCEP", 0, 84, 110, 34, "CEP", FormataCepNumerico(End.CEP));
  CelulaEvento(B, "rllMunicipio", 110, 84, 290, 34, "MUNICÍPIO", End.xMun + " - " + End.UF);
  CelulaEvento(B, "rllFone", 400, 84, 160, 34, "FONE / FAX", FormataTelefonePorTamanho(End.fone, ""));
  CelulaEvento(B, "rllInscEstadual", 560, 84, 181, 34, "INSCRIÇÃO ESTADUAL", E.IE);
}

// Combines the event as issued (I) with the answer registered for it (R): status, reason, protocol
// and registration time come from the answer. It doesn't touch FMDFe, so it works without a
// manifest.
void TfrmMDFeDAEventoRLRetrato::MontaEvento() {
  Rel::TBanda& B = RLMDFeEvento.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlb_05_Evento", 120);
  const TInfEvento& I = FEvento.InfEvento;
  const TRetInfEvento& R = FEvento.RetInfEvento;
  Texto(B, "rllTituloEvento", 0, 2, LarguraEvento, 14, Titulos[TipoImpresso(I.tpEvento)].Evento, 8, true, CentroEvento)
      .Fonte.Nome = Courier;
  CelulaEvento(B, "rllOrgao", 0, 18, 100, 32, "ORGÃO", std::to_string(I.cOrgao()));
  // Any environment other than production is labelled as having no fiscal value, so an unexpected
  // value can't pass for production.
  CelulaEvento(B, "rllAmbiente", 100, 18, 300, 32, "AMBIENTE",
               I.tpAmb == taProducao ? "PRODUÇÃO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL");
  CelulaEvento(B, "rllEmissaoEvento", 400, 18, 341, 32, "DATA E HORA DE EMISSÃO DO EVENTO", DataHora(I.dhEvento));
  CelulaEvento(B, "rllTipoEvento", 0, 50, 100, 34, "EVENTO", I.PegaCodigoEventoMDFe());
  CelulaEvento(B, "rllDescricao", 100, 50, 460, 34, "DESCRIÇÃO DO EVENTO", I.DescreveTipoEventoMDFe());
  CelulaEvento(B, "rllSequencia", 560, 50, 181, 34, "SEQUÊNCIA DO EVENTO", std::to_string(I.nSeqEvento));
  CelulaEvento(B, "rllStatus", 0, 84, 440, 34, "STATUS", std::to_string(R.cStat) + " - " + R.xMotivo);
  CelulaEvento(B, "rllProtocolo", 440, 84, 301, 34, "Nº PROTOCOLO", R.nProt + " " + DataHora(R.dhRegEvento));
}

void TfrmMDFeDAEventoRLRetrato::MontaDescricao() {
  const TTipoImpresso Tipo = TipoImpresso(FEvento.InfEvento.tpEvento);
  const bool Homologacao = FEvento.InfEvento.tpAmb == taHomologacao;
  Rel::TBanda& B = RLMDFeEvento.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlb_06_Descricao", 112);
  // The band is worth showing when it has a description or the test notice. A tiOutro event in
  // production has neither and hides it whole; the same event in homologation shows the notice
  // alone.
  B.Visivel = Tipo != tiOutro || Homologacao;
  Caixa(B, 0, 0, LarguraEvento, 112);
  Texto(B, "", 4, 2, 200, 12, "DESCRIÇÃO", 8, true).Fonte.Nome = Courier;
  Rel::TRotulo& Teste = Texto(B, "rllMsgTeste", 0, 16, LarguraEvento, 34, "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL",
                              Rel::PontosDeUnidades(27), true, CentroEvento);
  Teste.Fonte.Nome = Courier;
  Teste.Visivel = Homologacao;
  // The notice occupies 16 to 50 and the memo 52 to 110, so either can be hidden without the other
  // moving or overlapping.
  Rel::TMemo& Linhas = Memo(B, "rlmDescricao", 4, 52, 733, 58, Descricao(Tipo, FEvento.InfEvento.detEvento), 8);
  Linhas.Fonte.Nome = Courier;
  Linhas.Visivel = Tipo != tiOutro;
}

void TfrmMDFeDAEventoRLRetrato::MontaSistema() {
  Rel::TBanda& B = RLMDFeEvento.AdicionaBanda(Rel::TTipoBanda::RodapePagina, "rlb_10_Sistema", 19);
  auto& Impressao = B.Adiciona<Rel::TInfoSistema>("rlsDataHora", 0, 4, 400, 12);
  Impressao.Texto = "DATA E HORA DA IMPRESSÃO: ";
  Impressao.Info = Rel::TTipoInfo::Data;
  Impressao.Fonte.Nome = Courier;
  Impressao.Fonte.Tamanho = 7;
  Texto(B, "rllSistema", 400, 4, 341, 12, FDAMDFe.Sistema + " - " + FDAMDFe.Usuario, 7, false,
        TAlinhamento::Direita)
      .Fonte.Nome = Courier;
}

}  // namespace MDFe
