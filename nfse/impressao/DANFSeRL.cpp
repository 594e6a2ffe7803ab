/*
 * Holds what the printed NFS-e layouts share: field texts taken from the note, the print settings
 * and the provider, the receipt stub, and the output to printer, preview, file or stream. A layout
 * is supplied as a creator function; CriaFormularios calls it once per note, and PreparaJuntos
 * joins the resulting reports into one document before it is shown, printed or saved. Texts that
 * need the provider come back blank when there is none, so a note can still be laid out without
 * it.
 */
#include "nfse/impressao/DANFSeRL.h"

#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/impressao/DesenhoDFe.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/report/Trabalho.h"
#include "platform/report/Unidades.h"
#include "platform/report/Visualizacao.h"

namespace NFSe {

namespace TextosDANFSe {

// A number that does not read becomes eleven zeros. "123" gives "00000000123", and a number longer
// than eleven digits is kept whole.
std::string OnzeDigitos(const std::string& Numero) {
  const std::string Digitos = std::to_string(TentaLeInteiroEstrito(Numero).value_or(0));
  return Digitos.size() >= 11 ? Digitos : std::string(11 - Digitos.size(), '0') + Digitos;
}

std::string Dinheiro(double Valor) { return FormataComMascara(Valor, ",0.00"); }

std::string TrocaQuebra(const std::string& Texto, const std::string& Marcador) {
  // An empty marker would match at every position without advancing, and the loop would never end.
  if (Marcador.empty()) return Texto;
  std::string Resultado;
  for (size_t I = 0; I < Texto.size();) {
    if (Texto.compare(I, Marcador.size(), Marcador) == 0) {
      Resultado += '\n';
      I += Marcador.size();
    } else {
      Resultado += Texto[I++];
    }
  }
  return Resultado;
}

// A zero date means no period was given and prints as blank instead of as the calendar's base
// month.
std::string Competencia(TDateTime Data) {
  return Data > 0 ? FormatDateTime("mm/yyyy", Data) : std::string();
}

// Draws the caption and its value side by side and returns the value's label, so a layout can go
// on adjusting it. With Nome "X" the caption is named "XRotulo"; an empty Nome leaves both
// unnamed.
Rel::TRotulo& Campo(Rel::TContainer& Banda, const std::string& Nome, double X, double Y,
                    double LarguraRotulo, double LarguraValor, const std::string& Rotulo,
                    const std::string& Conteudo) {
  DesenhoDFe::Texto(Banda, Nome.empty() ? "" : Nome + "Rotulo", X, Y, LarguraRotulo, 12, Rotulo, 6.5, true);
  return DesenhoDFe::Texto(Banda, Nome, X + LarguraRotulo, Y, LarguraValor, 12, Conteudo, 8);
}

}  // namespace TextosDANFSe

using namespace TextosDANFSe;

TfrlXDANFSeRL::TfrlXDANFSeRL(const TNFSe& NFSe, const TVEZuNFSeXDANFSeClass& DANFSe)
    : RLNFSe("RLNFSe"), FNFSe(NFSe), FDANFSe(DANFSe) {
  RLNFSe.Papel = Rel::PapelA4;
}

// Null when the print settings have no component attached; the methods that use it test the result
// before each call.
IVEZuNFSeXProvider* TfrlXDANFSeRL::Provedor() const {
  return FDANFSe.VEZuNFSe() ? FDANFSe.VEZuNFSe()->Provider() : nullptr;
}

bool TfrlXDANFSeRL::DetalharServico() const {
  return Provedor() && Provedor()->PegaConfigGeral().DetalharServico;
}

bool TfrlXDANFSeRL::ImprimeMunicipioPrestacao() const {
  return Provedor() && Provedor()->PegaConfigGeral().ImprimeMunicipioPrestacao;
}

// The description comes from the provider because the same code may read differently from one to
// another; without a provider the field stays blank.
std::string TfrlXDANFSeRL::TextoNaturezaOperacao() const {
  return Provedor() ? Provedor()->DescreveNaturezaOperacao(FNFSe.NaturezaOperacao) : "";
}

std::string TfrlXDANFSeRL::TextoRegimeEspecial() const {
  return Provedor() ? Provedor()->DescreveRegimeEspecialTributacao(FNFSe.RegimeEspecialTributacao)
                    : "";
}

std::string TfrlXDANFSeRL::TextoSimNao(TnfseSimNao Valor) const {
  return Provedor() ? Provedor()->DescreveSimNao(Valor) : "";
}

std::string TfrlXDANFSeRL::TextoIssRetido() const {
  return Provedor() ? Provedor()->DescreveSituacaoTributaria(FNFSe.Servico.Valores.IssRetido) : "";
}

std::string TfrlXDANFSeRL::TextoResponsavelRetencao() const {
  return Provedor() ? Provedor()->DescreveResponsavelRetencao(FNFSe.Servico.ResponsavelRetencao)
                    : "";
}

// One sign is enough: the flag set by the caller, a cancellation date, or either status. The flag
// can therefore mark a note whose own data does not show the cancellation.
bool TfrlXDANFSeRL::NotaCancelada() const {
  return FDANFSe.Cancelada || FNFSe.NfseCancelamento.DataHora != 0 ||
         FNFSe.SituacaoNfse == TStatusNFSe::snCancelado || FNFSe.StatusRps == TStatusRPS::srCancelado;
}

std::string TfrlXDANFSeRL::AvisoAmbiente() const {
  // Tested first, so a cancelled note in the test environment shows the cancellation and not the
  // environment.
  if (NotaCancelada()) return "NFS-e CANCELADA";
  if (FDANFSe.Producao == TnfseSimNao::snNao) return "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
  return {};
}

// Stacks up to three parts in fixed order: the place of incidence, one general text, and the
// complementary information. Empty parts add no blank line.
std::string TfrlXDANFSeRL::OutrasInformacoes(const std::string& Quebra, bool ComIncidencia,
                                             bool NotaPrimeiro) const {
  std::vector<std::string> Linhas;
  const TDadosServico& S = FNFSe.Servico;
  if (ComIncidencia && S.MunicipioIncidencia != 0)
    Linhas.push_back("Cod/Municipio da incidencia do ISSQN: " + std::to_string(S.MunicipioIncidencia) +
                     " / " + S.xMunicipioIncidencia);
  const std::string DaNota = TrocaQuebra(FNFSe.OutrasInformacoes, Quebra);
  // The text from the print settings breaks at ";" whatever marker the provider uses for the
  // note's own text.
  const std::string DoComponente = TrocaQuebra(FDANFSe.OutrasInformacaoesImp, ";");
  // Either the note's text or the settings' text is used, never both. With NotaPrimeiro the note's
  // wins and the settings' fills in when it is empty; otherwise the preference is reversed.
  if (NotaPrimeiro ? FNFSe.OutrasInformacoes.empty() : !FDANFSe.OutrasInformacaoesImp.empty()) {
    if (!DoComponente.empty()) Linhas.push_back(DoComponente);
  } else if (!DaNota.empty()) {
    Linhas.push_back(DaNota);
  }
  if (!FNFSe.InformacoesComplementares.empty())
    Linhas.push_back(TrocaQuebra(FNFSe.InformacoesComplementares, Quebra));
  std::string Texto;
  for (const std::string& L : Linhas) Texto += (Texto.empty() ? "" : "\n") + L;
  return Texto;
}

std::string TfrlXDANFSeRL::LinhaImpressao() const {
  // Reads the clock when the layout asks for the line, so two runs for the same note can differ
  // here.
  std::string Linha = "DATA E HORA DA IMPRESSÃO: " + FormatDateTime("dd/mm/yyyy hh:nn", Now());
  if (!FDANFSe.Usuario.empty()) Linha += "   USUÁRIO: " + FDANFSe.Usuario;
  return Linha;
}

std::string TfrlXDANFSeRL::LinhaSistema() const {
  return FDANFSe.Sistema.empty() ? std::string() : "Desenvolvido por " + FDANFSe.Sistema;
}

// Both line breaks are added even when the fields around them are blank, so the district and the
// phone keep their own lines whatever is filled in.
std::string TfrlXDANFSeRL::EnderecoPrestador() const {
  const TPrestadorConfig& P = FDANFSe.Prestador;
  std::string Texto = Utf8::Apara(P.Endereco);
  if (!Utf8::Apara(P.Numero).empty()) Texto += ", " + Utf8::Apara(P.Numero);
  Texto += " " + Utf8::Apara(P.Complemento) + "\n";
  Texto += Utf8::Apara(P.Bairro) + " - " + Utf8::Apara(P.Municipio) + " - " + Utf8::Apara(P.UF);
  if (!Utf8::Apara(P.CEP).empty()) Texto += " CEP: " + FormataCepPreenchido(P.CEP);
  Texto += "\n";
  if (!Utf8::Apara(P.Fone).empty()) Texto += "Fone: " + FormataTelefonePorTamanho(P.Fone, "");
  Texto += " ";
  if (!Utf8::Apara(P.EMail).empty()) Texto += "e-mail: " + Utf8::Apara(P.EMail);
  return Texto;
}

std::string TfrlXDANFSeRL::NomePrestador() const {
  return FDANFSe.Prestador.RazaoSocial.empty() ? FDANFSe.Prestador.NomeFantasia
                                               : FDANFSe.Prestador.RazaoSocial;
}

std::string TfrlXDANFSeRL::LinhaEmissaoCanhoto() const {
  return "Emissão:" + FormatDateTime("dd/mm/yy", FNFSe.DataEmissao) + "-Tomador:" +
         FNFSe.Tomador.RazaoSocial + "-Total:" + Dinheiro(FNFSe.Servico.Valores.ValorLiquidoNfse);
}

// Decides by the length of the stored text, so it expects bare digits: up to 11 is formatted as
// CPF, more as CNPJ.
std::string TfrlXDANFSeRL::DocumentoTomadorPorTamanho() const {
  const std::string& Doc = FNFSe.Tomador.IdentificacaoTomador.CpfCnpj;
  return Doc.size() > 11 ? FormataCnpjPreenchido(Doc) : FormataCpfPreenchido(Doc);
}

std::string TfrlXDANFSeRL::EnderecoTomador(bool ComExterior) const {
  const TEndereco& E = FNFSe.Tomador.Endereco;
  // A note without a street takes the one from the print settings but keeps its own CEP.
  if (E.Endereco.empty())
    return Utf8::Apara(FDANFSe.Tomador.Endereco) + " - CEP: " + FormataCepPreenchido(E.CEP);
  if (ComExterior && E.UF == "EX")
    return Utf8::Apara(E.Endereco) + ", Pais: " + Utf8::Apara(E.xPais);
  return Utf8::Apara(E.Endereco) + ", " + E.Numero + " - " + E.Bairro +
         " - CEP: " + FormataCepPreenchido(E.CEP);
}

// Fills in the given item itself, and only where the value is zero, so amounts sent by the
// provider are kept. A quantity of 3 at 10.00 gives 30.00, and a base of 200.00 at a rate of 5
// gives 10.00, the rate being a percentage.
void TfrlXDANFSeRL::CompletaItem(TItemServicoCollectionItem& Item, bool ComIss) {
  if (Item.ValorTotal == 0) Item.ValorTotal = Item.Quantidade * Item.ValorUnitario;
  if (ComIss && Item.ValorISS == 0) Item.ValorISS = Item.BaseCalculo * Item.Aliquota / 100;
}

// Lays out the stub as two boxes that meet at x 600: receipt and signature on the left, the note's
// number on the right. The right side gets what is left of Largura, which must exceed 608 for its
// texts to have any width; 740 leaves a box of 140.
void TfrlXDANFSeRL::MontaCanhoto(double Largura) {
  using namespace DesenhoDFe;
  constexpr auto Centro = Rel::TAlinhamento::Centro;
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Sumario, "rlbCanhoto", 73);
  // The band is built even when the stub is off; only its visibility changes, so its named labels
  // exist in both cases.
  B.Visivel = FDANFSe.ImprimeCanhoto;
  Caixa(B, 0, 2, Largura, 70);
  Texto(B, "rllPrestNomeEnt", 4, 5, 590, 12, "Recebi(emos) de " + NomePrestador(), 8, true);
  Texto(B, "", 4, 18, 590, 12,
        "os serviços constantes da Nota Fiscal Eletronica de Serviço  (NFSe) ao lado.", 8);
  Texto(B, "rllEmissaoCanhoto", 4, 31, 590, 12, LinhaEmissaoCanhoto(), 8);
  Texto(B, "", 4, 46, 100, 10, "DATA", 6.5, true);
  Texto(B, "", 4, 58, 200, 12, "_______ / _______ / __________", 8);
  B.Adiciona<Rel::TLinha>("", 260, 56, 330, 1);
  Texto(B, "", 260, 58, 330, 10, "Identificação e Assinatura do Recebedor", 6.5, false, Centro);
  Caixa(B, 600, 2, Largura - 600, 70);
  Texto(B, "", 604, 8, Largura - 608, 10, "Número da Nota", 6.5, true, Centro);
  Texto(B, "rllNumNF0Ent", 604, 26, Largura - 608, 18, OnzeDigitos(FNFSe.Numero), 12, true, Centro);
}

Rel::TOpcoesPdf TfrlXDANFSeRL::InfoPdf() const {
  Rel::TOpcoesPdf Opcoes;
  Opcoes.Titulo = "NFSe - " + FNFSe.Numero;
  // The total given here is ValorServicos, while the stub shows ValorLiquidoNfse, so the two can
  // differ for the same note.
  Opcoes.PalavrasChave = "Número:" + FNFSe.Numero + "; Data de emissão: " +
                         FormatDateTime("dd/mm/yyyy", FNFSe.DataEmissao) + "; Tomador: " +
                         FNFSe.Tomador.RazaoSocial +
                         "; CNPJ: " + FNFSe.Tomador.IdentificacaoTomador.CpfCnpj +
                         "; Valor total: " + Dinheiro(FNFSe.Servico.Valores.ValorServicos);
  return Opcoes;
}

// Gives one form per note, in the order of Notas. Neither a null note nor a creator that returns
// null is accepted, since both are dereferenced at once.
std::vector<std::unique_ptr<TfrlXDANFSeRL>> TfrlXDANFSeRL::CriaFormularios(
    TCria Cria, const TVEZuNFSeXDANFSeClass& DANFSe, const std::vector<const TNFSe*>& Notas) {
  std::vector<std::unique_ptr<TfrlXDANFSeRL>> Formularios;
  for (const TNFSe* Nota : Notas) {
    std::unique_ptr<TfrlXDANFSeRL> F = Cria(*Nota, DANFSe);
    // Scaling waits until Cria has built the whole layout, so it covers everything on it. The
    // factor is a ratio: NovaEscala equal to UnidadesPorPolegada leaves the size unchanged.
    if (DANFSe.AlterarEscalaPadrao && DANFSe.NovaEscala > 0)
      Rel::Escala(F->RLNFSe, DANFSe.NovaEscala / Rel::UnidadesPorPolegada);
    // The notes end up in one joint document, so each must start its own page count.
    F->RLNFSe.ReiniciaNumeracao = true;
    Formularios.push_back(std::move(F));
  }
  return Formularios;
}

namespace {

Rel::TDocumento PreparaJuntos(const std::vector<std::unique_ptr<TfrlXDANFSeRL>>& Formularios) {
  Rel::TTrabalho Trabalho;
  for (const auto& F : Formularios) Trabalho.Adiciona(F->RLNFSe);
  return Trabalho.Prepara();
}

}  // namespace

void TfrlXDANFSeRL::Imprime(TCria Cria, const TVEZuNFSeXDANFSeClass& DANFSe,
                            const std::vector<const TNFSe*>& Notas) {
  const auto Formularios = CriaFormularios(Cria, DANFSe, Notas);
  // With no notes there is nothing to prepare, and neither the preview nor the printer is opened.
  if (Formularios.empty()) return;
  const Rel::TDocumento Documento = PreparaJuntos(Formularios);
  if (DANFSe.MostraPreview) {
    Rel::Visualiza(Documento, "DANFSe");
    // The preview replaces printing, so the printer options are not set up in that case.
    return;
  }
  Rel::TOpcoesImpressao Opcoes;
  TDFeReportFortes::ConfiguraImpressao(Opcoes, DANFSe);
  Rel::Imprime(Documento, Opcoes);
}

void TfrlXDANFSeRL::SalvaPDF(TCria Cria, const TVEZuNFSeXDANFSeClass& DANFSe,
                             const std::vector<const TNFSe*>& Notas, const std::string& Arquivo) {
  const std::string Nome = TDFeReportFortes::ConfiguraFiltroPdf(Arquivo);
  const auto Formularios = CriaFormularios(Cria, DANFSe, Notas);
  // Needed before front() below, which is undefined on an empty list. No file is written then.
  if (Formularios.empty()) return;
  // A document has one set of properties, so a file with several notes carries the title and
  // keywords of the first.
  Rel::GravaPdf(PreparaJuntos(Formularios), Nome, Formularios.front()->InfoPdf());
}

void TfrlXDANFSeRL::SalvaPDFEmStream(TCria Cria, const TVEZuNFSeXDANFSeClass& DANFSe,
                                     const TNFSe& NFSe, std::ostream& Saida) {
  // Exactly one note goes in, so there is exactly one form and front() needs no check for an empty
  // list.
  const auto Formularios = CriaFormularios(Cria, DANFSe, {&NFSe});
  Rel::GravaPdf(PreparaJuntos(Formularios), Saida, Formularios.front()->InfoPdf());
}

}  // namespace NFSe
