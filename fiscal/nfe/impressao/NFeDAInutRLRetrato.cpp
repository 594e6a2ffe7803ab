/*
 * Lays out the invalidation printout in portrait and fills it in when the report is about to
 * print. Construction only places the bands, the fixed captions and empty named labels; the
 * AntesDeImprimir handler then sets margins, fonts and values in that order. The control names tie
 * the two phases together: Dados looks up the names given during layout, and one that doesn't
 * match throws std::logic_error.
 */
#include "fiscal/nfe/impressao/NFeDAInutRLRetrato.h"

#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/nfe/InutNFe.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/impressao/AparenciaDANFeRL.h"
#include "platform/base/Texto.h"

namespace {

using Rel::TAlinhamento;
using Rel::TTipoBanda;

// In report units, 96 to the inch, so about 196 mm. The field widths of each row add up to it.
constexpr double LarguraInutilizacao = 740;
// Holds the caption from 2 to 14 and the value from 15 to 33, which leaves 3 units above the lower
// edge.
constexpr double AlturaCampoInutilizacao = 36;
constexpr double Borda = 2;  // the PDF draws the rectangles with 1

// Times New Roman, as designed.
Rel::TRotulo& Texto(Rel::TBanda& B, const std::string& Nome, const std::string& Conteudo, double X,
                    double Y, double L, double A, double Pontos, bool Negrito = false,
                    TAlinhamento Alinhamento = TAlinhamento::Esquerda) {
  auto& R = PoeRotulo(B, Nome, Conteudo, X, Y, L, A, Pontos, Negrito, Alinhamento);
  // Holds for the design only: before printing, AplicaFonte puts in the family chosen by the
  // printer's Fonte.Nome.
  R.Fonte.Nome = "Times New Roman";
  return R;
}

// The caption is fixed text and gets no name; the value label starts empty and carries Nome so
// that Dados can find it. Neighbours share an edge, so the next field in a row starts at X + L.
void CampoInutilizacao(Rel::TBanda& B, const std::string& Titulo, const std::string& Nome, double X, double Y,
                       double L) {
  PoeCaixa(B, X, Y, L, AlturaCampoInutilizacao, Borda);
  Texto(B, {}, Titulo, X + 3, Y + 2, L - 6, 12, 8);
  Texto(B, Nome, {}, X + 3, Y + 15, L - 6, 18, 11, true);
}

}  // namespace

// Matches the signature of TClasseInutRL, so it can be passed as Classe to the output operations.
std::unique_ptr<TfrmNFeDAInutRL> TfrmNFeDAInutRLRetrato::Cria(TAparenciaDANFeRL& Componente,
                                                             const TinutNFe& Inutilizacao,
                                                             const TNFe* NFe) {
  return std::make_unique<TfrmNFeDAInutRLRetrato>(Componente, Inutilizacao, NFe);
}

TfrmNFeDAInutRLRetrato::TfrmNFeDAInutRLRetrato(TAparenciaDANFeRL& Componente,
                                               const TinutNFe& Inutilizacao, const TNFe* NFe)
    : TfrmNFeDAInutRL(Componente, Inutilizacao, NFe) {
  MontaTitulo();
  MontaEmitente();
  MontaInutilizacao();
  MontaRodape();
  // The lambda holds this, which stays valid because forms can be neither copied nor moved. The
  // handler looks up labels by name, so the Monta methods above must have created them before the
  // report prints.
  RLNFeInut.AntesDeImprimir = [this](Rel::TRelatorio&) { RLInutBeforePrint(); };
}

void TfrmNFeDAInutRLRetrato::MontaTitulo() {
  Rel::TBanda& B = RLNFeInut.AdicionaBanda(TTipoBanda::Titulo, "rlb_01_Titulo", 78);
  // The box ends 6 units short of the band's 78, which leaves a gap below it; the next two bands
  // keep the same 6.
  PoeCaixa(B, 0, 0, LarguraInutilizacao, 72, Borda);
  Texto(B, {}, "INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E", 4, 6, LarguraInutilizacao - 8, 26, 16, true, TAlinhamento::Centro);
  Texto(B, {}, "Não possui valor fiscal, simples representação do fato indicado abaixo.", 4, 36,
        LarguraInutilizacao - 8, 14, 9, false, TAlinhamento::Centro);
  Texto(B, {}, "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA.", 4, 52, LarguraInutilizacao - 8, 14, 9,
        false, TAlinhamento::Centro);
}

void TfrmNFeDAInutRLRetrato::MontaEmitente() {
  Rel::TBanda& B = RLNFeInut.AdicionaBanda(TTipoBanda::Titulo, "rlb_02_Emitente", 3 * AlturaCampoInutilizacao + 30);
  B.Visivel = false;
  PoeCaixa(B, 0, 0, LarguraInutilizacao, 3 * AlturaCampoInutilizacao + 24, Borda);
  Texto(B, {}, "EMITENTE", 4, 3, 200, 16, 11, true);
  // The three rows start at 22, 58 and 94 and end at 130, inside the box of 132. The last field of
  // a row takes the remaining width, here 740 - 540 = 200.
  double Y = 22;
  CampoInutilizacao(B, "NOME / RAZÃO SOCIAL", "rllRazaoEmitente", 0, Y, 540);
  CampoInutilizacao(B, "CNPJ", "rllCNPJEmitente", 540, Y, LarguraInutilizacao - 540);
  Y += AlturaCampoInutilizacao;
  CampoInutilizacao(B, "ENDEREÇO", "rllEnderecoEmitente", 0, Y, 440);
  CampoInutilizacao(B, "BAIRRO", "rllBairroEmitente", 440, Y, 180);
  CampoInutilizacao(B, "CEP", "rllCEPEmitente", 620, Y, LarguraInutilizacao - 620);
  Y += AlturaCampoInutilizacao;
  CampoInutilizacao(B, "MUNICÍPIO", "rllMunEmitente", 0, Y, 300);
  CampoInutilizacao(B, "FONE / FAX", "rllFoneEmitente", 300, Y, 200);
  CampoInutilizacao(B, "INSCRIÇÃO ESTADUAL", "rllInscEstEmitente", 500, Y, LarguraInutilizacao - 500);
}

void TfrmNFeDAInutRLRetrato::MontaInutilizacao() {
  Rel::TBanda& B = RLNFeInut.AdicionaBanda(TTipoBanda::Titulo, "rlb_03_Inutilizacao", 3 * AlturaCampoInutilizacao + 90);
  PoeCaixa(B, 0, 0, LarguraInutilizacao, 3 * AlturaCampoInutilizacao + 84, Borda);
  Texto(B, {}, "INUTILIZAÇÃO DE NUMERAÇÃO", 4, 3, 300, 16, 11, true);
  double Y = 22;
  CampoInutilizacao(B, "ORGÃO", "rllOrgao", 0, Y, 120);
  CampoInutilizacao(B, "AMBIENTE", "rllTipoAmbiente", 120, Y, LarguraInutilizacao - 120);
  Y += AlturaCampoInutilizacao;
  CampoInutilizacao(B, "ANO", "rllAno", 0, Y, 120);
  CampoInutilizacao(B, "MODELO", "rllModelo", 120, Y, 120);
  CampoInutilizacao(B, "SÉRIE", "rllSerie", 240, Y, 120);
  CampoInutilizacao(B, "NÚMERAÇÃO INUTILIZADA", "rllNumeracao", 360, Y, LarguraInutilizacao - 360);
  Y += AlturaCampoInutilizacao;
  CampoInutilizacao(B, "STATUS", "rllStatus", 0, Y, 480);
  CampoInutilizacao(B, "Nº PROTOCOLO", "rllProtocolo", 480, Y, LarguraInutilizacao - 480);
  // Y is now 22 + 3 * 36 = 130, so the memo starts at 148 and its initial 38 units end at 186,
  // inside the box of 192.
  Y += AlturaCampoInutilizacao;
  Texto(B, {}, "JUSTIFICATIVA", 4, Y + 3, 200, 14, 8);
  auto& Justificativa = PoeMemo(B, "rllJustificativa", 4, Y + 18, LarguraInutilizacao - 8, 38, 11);
  // PoeMemo sets no family, and the local Texto helper that does so only makes labels.
  Justificativa.Fonte.Nome = "Times New Roman";
}

void TfrmNFeDAInutRLRetrato::MontaRodape() {
  Rel::TBanda& B = RLNFeInut.AdicionaBanda(TTipoBanda::RodapePagina, "rlb_07_Rodape", 20);
  PoeLinha(B, 0, 2, LarguraInutilizacao);
  Texto(B, "rllDataHoraImpressao", {}, 0, 5, 400, 14, 8);
  // Takes the 340 units the print time leaves free, aligned right so that the credit ends at the
  // edge of the line above.
  Texto(B, "rllblSistema", {}, 400, 5, LarguraInutilizacao - 400, 14, 8, false, TAlinhamento::Direita);
}

// AplicaFonte gets no tag here, so bold stays as designed. Its one point reduction for Courier New
// counts on this handler running once per form.
void TfrmNFeDAInutRLRetrato::RLInutBeforePrint() {
  TDFeReportFortes::ConfiguraMargens(RLNFeInut, ComponenteDANFE);
  AplicaFonte();
  Dados();
}

void TfrmNFeDAInutRLRetrato::Dados() {
  RLNFeInut.Titulo = "Inutilização";
  // The note is optional; without it the emitter labels keep the empty text they were created
  // with.
  if (NFeImpressa) {
    const TEmit& Emit = NFeImpressa->emit;
    const TTextosParte Parte = TextosParte(Emit.xNome, Emit.CNPJCPF, Emit.enderEmit, Emit.IE);
    Rotulo("rllRazaoEmitente").Texto = Parte.Nome;
    Rotulo("rllCNPJEmitente").Texto = Parte.CNPJCPF;
    Rotulo("rllEnderecoEmitente").Texto = Parte.Endereco;
    Rotulo("rllBairroEmitente").Texto = Parte.Bairro;
    Rotulo("rllCEPEmitente").Texto = Parte.CEP;
    Rotulo("rllMunEmitente").Texto = Parte.Municipio;
    Rotulo("rllFoneEmitente").Texto = Parte.Fone;
    Rotulo("rllInscEstEmitente").Texto = Parte.IE;
  }
  // The values below come from RetInutNFe, so it has to be filled before the form is output.
  const TRetInutNFe& Ret = InutilizacaoImpressa.RetInutNFe;
  Rotulo("rllOrgao").Texto = std::to_string(Ret.cUF);
  // Only taProducao prints as production; any other value gets the text that denies fiscal value.
  Rotulo("rllTipoAmbiente").Texto =
      Ret.tpAmb == taProducao ? "PRODUÇÃO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL";
  Rotulo("rllAno").Texto = std::to_string(Ret.ano);
  Rotulo("rllModelo").Texto = std::to_string(Ret.mod);
  Rotulo("rllSerie").Texto = std::to_string(Ret.serie);
  // The range 100 to 110 reads "100 a 110"; a single number is repeated, as in "5 a 5".
  Rotulo("rllNumeracao").Texto = std::to_string(Ret.nNFIni) + " a " + std::to_string(Ret.nNFFin);
  Rotulo("rllStatus").Texto = std::to_string(Ret.cStat) + " - " + Ret.xMotivo;
  Rotulo("rllProtocolo").Texto = Ret.nProt + " " + FormataDataHora(Ret.dhRecbto);
  Rotulo("rllJustificativa").Texto = Ret.xJust;
  Rotulo("rllDataHoraImpressao").Texto = "DATA E HORA DA IMPRESSÃO: " + FormataDataHora(Now());

  // A Sistema of "Loja" and a Usuario of "Ana" give "Loja - Ana", and either alone stands without
  // the dash. Sistema is tested after Utf8::Apara, while Usuario is tested and shown as it is.
  std::string Credito = Utf8::Apara(ComponenteDANFE.Sistema);
  if (!ComponenteDANFE.Usuario.empty())
    Credito = Credito.empty() ? ComponenteDANFE.Usuario : Credito + " - " + ComponenteDANFE.Usuario;
  // Reached with an empty text only when neither name is available, so the default then fills the
  // credit.
  if (Credito.empty()) Credito = TVEZuDFeReport::SistemaPadrao;
  Rotulo("rllblSistema").Texto = Credito;
}
