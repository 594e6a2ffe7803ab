/*
 * Builds, fills and outputs the printed auxiliary document of an electronic invoice. Static entry
 * points turn a list of notes into one form per note and pass the forms on to be printed or
 * written as PDF. Helpers create the labels, boxes and bar codes under fixed names, and the
 * filling methods later find them by those names, so renaming a control means changing both sides.
 * The note and the appearance component are the shared input, and the report's own controls hold
 * the intermediate state. Several steps depend on earlier ones: cells are registered before they
 * are positioned, and the complementary text is composed, split and then framed, in that order.
 */
#include "fiscal/nfe/impressao/DANFeRL.h"

#include <algorithm>
#include <filesystem>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "fiscal/nfe/impressao/AparenciaDANFeRL.h"
#include "platform/base/Texto.h"
#include "platform/report/Unidades.h"

TfrlDANFeRL::TfrlDANFeRL(TAparenciaDANFeRL& Componente, const TNFe& NFe)
    : TFormularioRL(Componente, "RLNFe"), NFeImpressa(NFe), CorFundoItem(Rel::Cor(0xE5, 0xE5, 0xE5)) {}

void TfrlDANFeRL::PreencheInfoPdf() { TFormularioRL::PreencheInfoPdf("DANFE - ", NFeImpressa, true); }

namespace {

// Creates one form per note, in the order of the list, through the factory Classe, so the same
// loop serves every layout. ReducaoLarguraPdf doubles as the mode: 0 means printing, and a
// positive value means PDF, in which case the document information is filled in too.
TFormulariosRL CriaFormularios(TClasseDANFeRL Classe, TAparenciaDANFeRL& Componente,
                               const std::vector<const TNFe*>& Notas, int ReducaoLarguraPdf) {
  TFormulariosRL Formularios;
  for (const TNFe* NFe : Notas) {
    std::unique_ptr<TfrlDANFeRL> Form = Classe(Componente, *NFe);
    Form->AjustaEscala();
    Form->ReducaoLarguraPdf = ReducaoLarguraPdf;
    if (ReducaoLarguraPdf > 0) Form->PreencheInfoPdf();
    Formularios.push_back(std::move(Form));
  }
  return Formularios;
}

// Must stay above zero: CriaFormularios fills the PDF document information just when the reduction
// is positive.
constexpr int ReducaoPdf = 10;

}  // namespace

void TfrlDANFeRL::ImprimeNotas(TClasseDANFeRL Classe, TAparenciaDANFeRL& Componente,
                               const std::vector<const TNFe*>& Notas) {
  ImprimeFormularios(CriaFormularios(Classe, Componente, Notas, 0), "DANFe");
}

std::string TfrlDANFeRL::GravaPdfEmArquivo(TClasseDANFeRL Classe, TAparenciaDANFeRL& Componente,
                                           const std::vector<const TNFe*>& Notas,
                                           const std::string& Arquivo) {
  // ConfiguraFiltroPdf may settle on a name other than the one requested. The file is written
  // under Nome, so callers must use the returned string and not their own Arquivo.
  const std::string Nome = TDFeReportFortes::ConfiguraFiltroPdf(Arquivo);
  GravaPdfFormularios(CriaFormularios(Classe, Componente, Notas, ReducaoPdf), Nome);
  return Nome;
}

void TfrlDANFeRL::GravaPdfEmFluxo(TClasseDANFeRL Classe, TAparenciaDANFeRL& Componente,
                                  const std::vector<const TNFe*>& Notas, std::ostream& Saida) {
  GravaPdfFormularios(CriaFormularios(Classe, Componente, Notas, ReducaoPdf), Saida);
}

namespace {

// In this format mask nn stands for minutes, because mm would be read as the month.
std::string Hora(TDateTime Valor) { return FormatDateTime("hh:nn:ss", Valor); }

// An address line: xLgr, ", " nro unless "0", and the complement after Separador.
std::string Logradouro(const TEndereco& E, const std::string& Separador) {
  // With xLgr "Rua A", nro "10", xCpl "Sala 2" and separator " - " the result is "Rua A, 10 - Sala
  // 2". With nro "0" it becomes "Rua A - Sala 2".
  std::string Texto = E.xLgr;
  if (E.nro != "0") Texto += ", " + E.nro;
  if (!E.xCpl.empty()) Texto += Separador + E.xCpl;
  return Texto;
}

}  // namespace

// Boxes.

Rel::TRotulo& PoeLegenda(Rel::TContainer& Onde, const std::string& Nome, const std::string& Texto, double X,
                         double Y, double L) {
  // The final 10 is the tag given to captions, which keeps them distinct from value labels created
  // with TagValor.
  return PoeRotulo(Onde, Nome, Texto, X, Y, L, 9, 5, false, Rel::TAlinhamento::Esquerda, 10);
}

// The shaded area is simply a label without text whose background colour is set. It is returned so
// the caller can adjust it further.
Rel::TRotulo& PoeFundo(Rel::TContainer& Onde, const std::string& Nome, double X, double Y, double L, double A) {
  auto& R = Onde.Adiciona<Rel::TRotulo>(Nome, X, Y, L, A);
  R.CorFundo = Rel::Cor(221, 221, 221);
  return R;
}

// Creates a caption and its value label at height 0 and records both in Quadro. Their vertical
// place comes later from PosicionaQuadro, which uses Linha. Horizontally, a cell at X 100 with L
// 80 gets a caption from 103 to 179 and a value from 103 to 177. Quadro keeps plain pointers, so
// the labels must live as long as Quadro is used.
Rel::TRotulo& TfrlDANFeRL::Celula(TQuadro& Quadro, Rel::TContainer& Onde, int Linha, double X, double L,
                                  const std::string& Texto, const std::string& NomeValor,
                                  Rel::TAlinhamento Alinhamento) {
  Rel::TRotulo& T = PoeLegenda(Onde, {}, Texto, X + 3, 0, L - 4);
  Rel::TRotulo& V =
      PoeRotulo(Onde, NomeValor, {}, X + 3, 0, L - 6, AlturaValor, PontosValor, true, Alinhamento, TagValor);
  Quadro.Celulas.push_back({&T, &V, Linha});
  return V;
}

// The line starts with no height. PosicionaQuadro gives it one when Linhas is positive; with
// Linhas 0 it gets a top position there but its height stays as it is.
void TfrlDANFeRL::Divisor(TQuadro& Quadro, Rel::TContainer& Onde, const std::string& Nome, double X, int De,
                          int Linhas) {
  Quadro.Divisores.push_back({&PoeVertical(Onde, Nome, X, 0, 0), De, Linhas});
}

void TfrlDANFeRL::Celulas(TQuadro& Quadro, Rel::TContainer& Onde, std::initializer_list<TDesenhoCelula> Lista) {
  for (const TDesenhoCelula& C : Lista) Celula(Quadro, Onde, C.Linha, C.X, C.L, C.Texto, C.Nome, C.Alinhamento);
}

// Draws two boxes 117 high, one with the document title and entry/exit digit, the other with the
// access key. Labels created with {} as text have nothing to show until MontaIdentificacaoNota and
// MontaSituacao fill them by name.
void TfrlDANFeRL::CriaIdentificacao(Rel::TBanda& B, double X, double L, const std::string& TextoFolha, double XChave,
                                    double LarguraChave) {
  using Rel::TAlinhamento;
  B.Adiciona<Rel::TCaixa>("rliDANFE", X, 0, L, 117);
  PoeRotulo(B, "rllDANFE", "DANFE", X, 4, L, 18, 14, true, TAlinhamento::Centro);
  PoeRotulo(B, "rllDocumento1", "DOCUMENTO AUXILIAR DA", X, 24, L, 9, 7, false, TAlinhamento::Centro);
  PoeRotulo(B, "rllDocumento2", "NOTA FISCAL ELETRÔNICA", X, 33, L, 9, 7, false, TAlinhamento::Centro);
  PoeRotulo(B, "rllTipoEntrada", "0 - ENTRADA", X + 12, 47, 90, 9, 7);
  PoeRotulo(B, "rllTipoSaida", "1 - SAÍDA", X + 12, 57, 90, 9, 7);
  B.Adiciona<Rel::TCaixa>("rliTipoEntrada", X + 112, 47, 20, 20);
  // Shares the position and size of the box created just before, and is centred both ways, so the
  // digit stands in the middle of the square.
  auto& ES = PoeRotulo(B, "rllEntradaSaida", {}, X + 112, 47, 20, 20, 12, true, TAlinhamento::Centro);
  ES.AlinhamentoVertical = Rel::TAlinhamentoVertical::Centro;
  PoeRotulo(B, "rllNumNF1", {}, X, 72, L, 13, 9, true, TAlinhamento::Centro);
  PoeRotulo(B, "rllSERIE1", {}, X, 85, L, 13, 9, true, TAlinhamento::Centro);
  auto& Folha = B.Adiciona<Rel::TInfoSistema>("rllPageNumber", X, 99, L, 12);
  Folha.Info = Rel::TTipoInfo::PaginaDeTotal;
  Folha.Texto = TextoFolha;
  Folha.Fonte.Tamanho = 8;
  Folha.Fonte.Negrito = true;
  Folha.Alinhamento = TAlinhamento::Centro;

  B.Adiciona<Rel::TCaixa>("rliChave", XChave, 0, LarguraChave, 117);
  PoeRotulo(B, "rllXmotivo", {}, XChave, 71, LarguraChave, 17, 14, true, TAlinhamento::Centro);
  constexpr double MargemBarras = 3.78;  // 1 mm
  // Centred in the key box: with LarguraChave 320 the code starts (320 - 298) / 2 = 11 units in. A
  // box narrower than 298 would make the offset negative and push the code out on the left.
  auto& Barras = B.Adiciona<Rel::TCodigoBarras>("rlbCodigoBarras", XChave + (LarguraChave - 298) / 2, 4, 298, 40);
  Barras.MargemEsquerda = Barras.MargemDireita = MargemBarras;
  PoeLinha(B, XChave, 47, LarguraChave).Nome = "rliChave2";
  PoeLegenda(B, "rllChaveAcesso", "CHAVE DE ACESSO", XChave + 3, 48, 200);
  auto& Chave = PoeRotulo(B, "rllChave", {}, XChave + 11, 57, 290, AlturaValor, 8, true, TAlinhamento::Esquerda, TagValor);
  Chave.AutoTamanho = true;
  PoeLinha(B, XChave, 70, LarguraChave).Nome = "rliChave3";
  // Starts hidden and is switched on by MontaIdentificacaoNota for the two contingency types that
  // carry a second key. It covers heights 75 to 108 and so overlaps rllXmotivo at 71 to 88. For
  // those types MontaSituacao empties that label while no status has arrived and hides it at
  // status 100, unless the note is marked cancelled.
  B.Adiciona<Rel::TCodigoBarras>("rlbCodigoBarrasFS", XChave + (LarguraChave - 144) / 2, 75, 144, 33).Visivel = false;
}

// Both bands start invisible and have empty texts. MontaSituacao reveals the first one for a
// cancelled or denied note, and MontaIdentificacaoNota decides on the second from the emission
// type.
void TfrlDANFeRL::CriaAvisos(double L, double PontosAviso) {
  using Rel::TAlinhamento;
  Rel::TBanda& Tarja = RLNFe.AdicionaBanda(Rel::TTipoBanda::CabecalhoColuna, "rlbCanceladaDenegada", 30);
  Tarja.Visivel = false;
  auto& Texto = PoeRotulo(Tarja, "RLLCanceladaDenegada", {}, 0, 5, L, 20, 12, true, TAlinhamento::Centro);
  Texto.AlinhamentoVertical = Rel::TAlinhamentoVertical::Centro;
  Texto.Bordas.Todas(true);
  Rel::TBanda& Aviso = RLNFe.AdicionaBanda(Rel::TTipoBanda::CabecalhoColuna, "rlbAvisoContingencia", 36);
  Aviso.Visivel = false;
  PoeRotulo(Aviso, "rllAvisoContingencia", {}, 0, 8, L, 20, PontosAviso, true, TAlinhamento::Centro);
}

// Prepares the overflow area for complementary information. It stays hidden until
// DivideDadosAdicionais finds text that does not fit in the main box. The bottom line at 38 and
// the side lines of height 37 are starting values that FechaContinuacao replaces once the memo's
// real height is known.
void TfrlDANFeRL::CriaContinuacao(double L, double LarguraMemo) {
  Rel::TBanda& B =
      RLNFe.AdicionaBanda(Rel::TTipoBanda::Sumario, "rlbContinuacaoInformacoesComplementares", 41);
  B.AutoTamanho = true;
  B.Visivel = false;
  PoeLinha(B, 0, 2, L).Nome = "LinhaDCSuperior";
  PoeRotulo(B, "RLLabel16", "CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES", 3, 4, 400, 10, 6, true,
            Rel::TAlinhamento::Esquerda, 30);
  auto& Memo = PoeMemo(B, "rlmContinuacaoDadosAdicionais", 3, 16, LarguraMemo, 20, 7);
  Memo.Fonte.Nome = "Times New Roman";
  Memo.Tag = 20;
  PoeLinha(B, 0, 38, L).Nome = "LinhaDCInferior";
  PoeVertical(B, "LinhaDCEsquerda", 0, 2, 37);
  PoeVertical(B, "LinhaDCDireita", L, 2, 37);
  // Unless the option allows the continuation on page one, a band about to print there is moved to
  // a new page. The page test matters: when the items have already run onto page 2 or later, no
  // extra break is made.
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) {
    if (!ComponenteDANFE.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina && RLNFe.PaginaAtual() == 1)
      RLNFe.NovaPagina();
  };
}

// Turns row numbers into heights, with captions at the top of a row and values resting on its
// bottom. For a box at 20, rows of 24, row 1 and a value 12 high, the caption goes to 20 + 24 + 1
// = 45 and the value to 20 + 48 - 12 = 56. Q.Caixa must be set beforehand. Positions are computed
// afresh from the box, so the method can be repeated after the box moves.
void TfrlDANFeRL::PosicionaQuadro(const TQuadro& Q, double Altura) {
  const double Topo = Q.Caixa->Topo;
  for (const TCelula& C : Q.Celulas) {
    C.Titulo->Topo = Topo + C.Linha * Altura + 1;
    C.Valor->Topo = Topo + (C.Linha + 1) * Altura - C.Valor->Altura;
  }
  for (const TDivisor& D : Q.Divisores) {
    D.Linha->Topo = Topo + D.De * Altura;
    // The extra unit makes the divider reach across the border below: two rows of 24 give a height
    // of 49.
    if (D.Linhas > 0) D.Linha->Altura = D.Linhas * Altura + 1;
  }
}

// Preparation.

void TfrlDANFeRL::CarregaImagens() {
  const TAparenciaDANFeRL& D = ComponenteDANFE;
  auto& Logo = Controle<Rel::TImagem>("rliLogo");
  // When no logo was loaded, the address takes over the left edge and width of the emitter's name,
  // using the space the logo would have occupied.
  if (!TDFeReportFortes::CarregaLogo(Logo, D.Logo)) {
    Rotulo("rlmEndereco").Esquerda = Rotulo("rlmEmitente").Esquerda;
    Rotulo("rlmEndereco").Largura = Rotulo("rlmEmitente").Largura;
  }
  auto& MarcaDagua = Controle<Rel::TImagem>("rliMarcaDagua1");
  // Cleared before the checks, so that an unset or non-existent file leaves no picture from an
  // earlier load.
  MarcaDagua.Limpa();
  if (!D.MarcadAgua.empty() && std::filesystem::exists(D.MarcadAgua)) MarcaDagua.CarregaArquivo(D.MarcadAgua);
}

// Fills the summary line of the receipt stub and returns 15 without that line or 25 with it, so
// the result reflects the 10 extra units. A custom text replaces the whole composed sentence, not
// just part of it.
double TfrlDANFeRL::MontaResumo() {
  const TAparenciaDANFeRL& D = ComponenteDANFE;
  auto& Resumo = Rotulo("rllResumo");
  Resumo.Visivel = D.ExibeResumoCanhoto;
  if (!D.ExibeResumoCanhoto) return 15;
  Resumo.Texto = !D.TextoResumoCanhoto.empty()
                     ? D.TextoResumoCanhoto
                     : "EMISSÃO: " + Data(NFeImpressa.ide.dEmi) + "  -  " + "DEST. / REM.: " +
                           NFeImpressa.dest.xNome + "  -  " + "VALOR TOTAL: R$ " +
                           DuasCasas(Real(NFeImpressa.total.ICMSTot.vNF));
  return 25;
}

// Writes the same label that MontaSituacao uses for its "not registered" notice. Whichever of the
// two runs last decides text and visibility, so this one has to come first if that notice is to
// survive.
void TfrlDANFeRL::MostraHomologacao() {
  auto& Homologacao = Rotulo("rllHomologacao");
  Homologacao.Texto = "AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL";
  Homologacao.Visivel = NFeImpressa.ide.tpAmb == taHomologacao;
}

// Chooses the status text by precedence: the component's cancelled mark wins over everything, then
// comes the lack of a reply (cStat zero or below), then the status code. A note with status 100
// and the mark set is therefore still shown as cancelled.
void TfrlDANFeRL::MontaSituacao(bool TarjaCancelada, bool AvisoNaoEnviada) {
  auto& Descricao = Rotulo("rllDadosVariaveis3_Descricao");
  auto& Protocolo = Rotulo("rllDadosVariaveis3");
  auto& Motivo = Rotulo("rllXmotivo");
  auto& Tarja = Rotulo("RLLCanceladaDenegada");
  Rel::TBanda& BandaTarja = Banda("rlbCanceladaDenegada");
  // Everything is made visible first because the branches below mostly just hide. Without this
  // reset a label hidden on an earlier run would stay hidden.
  Descricao.Visivel = Protocolo.Visivel = Motivo.Visivel = true;
  auto MostraTarja = [&](const std::string& Texto) {
    BandaTarja.Visivel = true;
    Motivo.Texto = Tarja.Texto = Texto;
  };
  const TProcNFe& Proc = NFeImpressa.procNFe;
  const TdfTipoEmissao Emissao = NFeImpressa.ide.tpEmis;
  if (ComponenteDANFE.MarcaCancelada) {
    MostraTarja("NF-e CANCELADA");
  } else if (Proc.cStat <= 0) {
    // A missing reply counts as "not sent" just for these two emission types. The other types can
    // be printed before authorization, so their reason text is left empty and the protocol field
    // stays visible.
    if (Emissao == teNormal || Emissao == teSCAN) {
      Motivo.Texto = "NF-E NÃO ENVIADA PARA SEFAZ";
      Descricao.Visivel = Protocolo.Visivel = false;
      if (AvisoNaoEnviada) {
        auto& Homologacao = Rotulo("rllHomologacao");
        Homologacao.Texto = "NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL";
        Homologacao.Visivel = true;
      }
    } else {
      Motivo.Texto.clear();
    }
  } else {
    switch (Proc.cStat) {
      case 100: Motivo.Visivel = false; break;
      // These codes are all presented as a cancelled note. TarjaCancelada decides whether the
      // banner band appears too or the text goes only into the key box; the denied codes below get
      // the banner regardless.
      case 101: case 135: case 151: case 155:
        if (TarjaCancelada)
          MostraTarja("NF-e CANCELADA");
        else
          Motivo.Texto = "NF-e CANCELADA";
        break;
      case 110: case 205: case 301: case 302: MostraTarja("NF-e DENEGADA"); break;
      // Any other status prints the reason from the reply itself. The protocol labels are hidden,
      // as the document is then not presented as authorized.
      default:
        Motivo.Texto = Proc.xMotivo;
        Descricao.Visivel = Protocolo.Visivel = false;
    }
  }
}

// Hides the fixed parts, such as the stub, title and emitter block, when continuous forms are
// used, while the number and series labels stay. It belongs after MontaResumo, which would
// otherwise make rllResumo visible again.
void TfrlDANFeRL::OcultaFormularioContinuo() {
  if (!ComponenteDANFE.FormularioContinuo) return;
  for (const char* Nome : {"rllRecebemosDe", "rllResumo", "rllDataRecebimento", "rllIdentificacao", "rllNFe",
                           "rliCanhoto", "rliCanhoto1", "rliCanhoto2", "rliCanhoto3", "rliDivisao",
                           "rliTipoEntrada", "rllDANFE", "rllDocumento1", "rllDocumento2", "rllTipoEntrada",
                           "rllTipoSaida", "rllEmitente", "rliLogo", "rlmEmitente", "rlmEndereco",
                           "rliEmitente", "rllChaveAcesso", "rliChave", "rliChave2", "rliChave3"})
    Controle<Rel::TObjeto>(Nome).Visivel = false;
}

// Fills the key, number, dates and the variable field whose meaning depends on the emission type.
// It sets the texts of rllDadosVariaveis3 and its caption, while MontaSituacao controls whether
// they are seen; neither method alone gives the final look.
void TfrlDANFeRL::MontaIdentificacaoNota(const std::string& Serie) {
  const TIde& Ide = NFeImpressa.ide;
  // The Id of an NF-e has the letters NFe in front of the 44-digit key, and the bar code and the
  // key formatter are given just the digits.
  const std::string Chave = SomenteDigitos(NFeImpressa.infNFe.Id);
  auto& Texto = Rotulo("rllChave");
  Texto.Texto = FormataChaveAcessoEspacada(Chave);
  const auto& Caixa = Controle<Rel::TCaixa>("rliChave");
  Texto.Largura = Rel::MedeTexto(Texto.Fonte, Texto.Texto).Largura;
  // Shrinks the font a point at a time until 10 units remain free at the right of the box, and
  // stops at size 1 so the loop ends. With the label at 311, width 310 and the box ending at 620,
  // 311 + 310 + 10 = 631 is too wide and the size drops by one. The smaller size stays on the
  // label.
  while (Texto.Fonte.Tamanho > 1 && Texto.Esquerda + Texto.Largura + 10 > Caixa.Esquerda + Caixa.Largura) {
    Texto.Fonte.Tamanho -= 1;
    Texto.Largura = Rel::MedeTexto(Texto.Fonte, Texto.Texto).Largura;
  }
  Controle<Rel::TCodigoBarras>("rlbCodigoBarras").Texto = Chave;

  const std::string Numero = "Nº " + NumeroNota(Ide.nNF);
  Rotulo("rllNumNF0").Texto = Rotulo("rllNumNF1").Texto = Numero;
  Rotulo("rllSERIE0").Texto = Rotulo("rllSERIE1").Texto = Serie;
  Rotulo("rllNatOperacao").Texto = Ide.natOp;
  Rotulo("rllEntradaSaida").Texto = ConverteTpNfEmTexto(Ide.tpNF);
  Rotulo("rllEmissao").Texto = Data(Ide.dEmi);
  Rotulo("rllSaida").Texto = Data(Ide.dSaiEnt);
  auto& HoraSaida = Rotulo("rllHoraSaida");
  // Version 2.0 has a separate field for the departure time; in the other versions it is the time
  // part of dSaiEnt. Midnight is taken as "no time given", so 00:00:00 prints as blank in either
  // case.
  if (NFeImpressa.infNFe.VersaoEfetiva() == 2.0)
    HoraSaida.Texto = Ide.hSaiEnt == 0 ? std::string() : Hora(Ide.hSaiEnt);
  else
    HoraSaida.Texto = Hora(Ide.dSaiEnt) == "00:00:00" ? std::string() : Hora(Ide.dSaiEnt);

  auto& Descricao = Rotulo("rllDadosVariaveis3_Descricao");
  auto& Valor = Rotulo("rllDadosVariaveis3");
  Descricao.Texto = "PROTOCOLO DE AUTORIZAÇÃO DE USO";
  Controle<Rel::TCodigoBarras>("rlbCodigoBarrasFS").Visivel = Ide.tpEmis == teContingencia || Ide.tpEmis == teFSDA;
  Rel::TBanda& Aviso = Banda("rlbAvisoContingencia");
  // Shown at first for every type but the normal one. The DPEC branch below takes it away again
  // once the note has a protocol number.
  Aviso.Visivel = Ide.tpEmis != teNormal;
  Rotulo("rllAvisoContingencia").Texto = "DANFE em Contingência - Impresso em decorrência de problemas técnicos";
  // The landscape has no third line.
  std::vector<Rel::TRotulo*> Consultas{&Rotulo("rllDadosVariaveis1a"), &Rotulo("rllDadosVariaveis1b")};
  if (auto* Terceira = dynamic_cast<Rel::TRotulo*>(RLNFe.Procura("rllDadosVariaveis1c"))) Consultas.push_back(Terceira);
  auto MostraConsultas = [&](bool Mostra, size_t Quantas) {
    // Quantas limits how many of the lines found appear: with true and 2, the first two are shown
    // and a third stays hidden; with true and 3, a layout that has just two shows both.
    for (size_t I = 0; I < Consultas.size(); ++I) Consultas[I]->Visivel = Mostra && I < Quantas;
  };
  // Hidden up front because the contingency and offline branches never call MostraConsultas and
  // rely on this state.
  MostraConsultas(false, 0);
  const TProcNFe& Proc = NFeImpressa.procNFe;
  const std::string& TextoProtocolo = ComponenteDANFE.TextoProtocolo;
  switch (Ide.tpEmis) {
    case teContingencia:
    case teFSDA: {
      // Here the field that normally shows the protocol carries the contingency key instead:
      // digits as built for the bar code, and the spaced form for reading.
      const std::string ChaveContingencia = TVEZuNFe::MontaChaveContingencia(NFeImpressa);
      Descricao.Texto = "DADOS DA NF-E";
      Controle<Rel::TCodigoBarras>("rlbCodigoBarrasFS").Texto = ChaveContingencia;
      Valor.Texto = FormataChaveAcessoEspacada(ChaveContingencia);
      break;
    }
    case teDPEC:
      // Before a protocol exists, the field shows the registration number supplied in
      // TextoProtocolo under its own caption. Once nProt is filled, protocol and receipt time
      // replace it and the notice band is dropped.
      if (Proc.nProt.empty()) {
        Descricao.Texto = "NÚMERO DE REGISTRO DO EPEC";
        if (!TextoProtocolo.empty()) Valor.Texto = TextoProtocolo;
        Rotulo("rllAvisoContingencia").Texto =
            "DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal do Brasil";
      } else {
        Valor.Texto = Proc.nProt + " " + FormataDataHora(Proc.dhRecbto);
        Aviso.Visivel = false;
      }
      MostraConsultas(true, 2);
      break;
    case teOffLine: break;
    default:
      // A text set on the component overrides the protocol from the reply. The consultation lines
      // need a positive status, so a note without any reply does not invite the reader to look it
      // up.
      Valor.Texto = !TextoProtocolo.empty() ? TextoProtocolo : Proc.nProt + " " + FormataDataHora(Proc.dhRecbto);
      MostraConsultas(Proc.cStat > 0, 3);
  }
  // Needs both the start time and the justification; if either is missing the line is emptied.
  Rotulo("rllContingencia").Texto =
      Ide.dhCont > 0 && !Ide.xJust.empty()
          ? "Data / Hora da entrada em contingência: " + FormataDataHora(Ide.dhCont) + " Motivo contingência: " + Ide.xJust
          : std::string();
}

void TfrlDANFeRL::MontaTextosEmitente() {
  const TEmit& Emit = NFeImpressa.emit;
  // Keeps the original sentence with its %s on the first call. The label is overwritten below, so
  // a second call reading from it would find no placeholder and could not insert a name again.
  if (TextoRecebemosDe.empty()) TextoRecebemosDe = Rotulo("rllRecebemosDe").Texto;
  std::string Sentenca = TextoRecebemosDe;
  if (const size_t P = Sentenca.find("%s"); P != std::string::npos) Sentenca.replace(P, 2, Emit.xNome);
  Rotulo("rllRecebemosDe").Texto = Sentenca;
  Rotulo("rllInscricaoEstadual").Texto = Emit.IE;
  Rotulo("rllInscrEstSubst").Texto = Emit.IEST;
  Rotulo("rllCNPJ").Texto = FormataCnpjOuCpf(Emit.CNPJCPF);
  Rotulo("rlmEmitente").Texto = ComponenteDANFE.NomeEmitenteImpresso(Emit.xNome, Emit.xFant);
  const TEndereco& E = Emit.enderEmit;
  std::string Endereco = Utf8::Apara(E.xLgr);
  // The number "0" is treated as no number and left out. The rest forms separate lines: street,
  // district with CEP, city with state, and telephone.
  if (E.nro != "0") Endereco += ", " + E.nro;
  Endereco += " " + Utf8::Apara(E.xCpl) + "\r\n" + Utf8::Apara(E.xBairro) + " - CEP:" +
              FormataCepNumerico(E.CEP) + "\r\n" + E.xMun + " - " + E.UF + "\r\n" + "TEL: " +
              FormataTelefonePorTamanho(E.fone, "");
  // Site and e-mail bring their own line break, so leaving either empty adds no blank line.
  if (!ComponenteDANFE.Site.empty()) Endereco += "\r\n" + ComponenteDANFE.Site;
  if (!ComponenteDANFE.Email.empty()) Endereco += "\r\n" + ComponenteDANFE.Email;
  Rotulo("rlmEndereco").Texto = Endereco;
}

void TfrlDANFeRL::MontaDestinatario() {
  const TDest& Dest = NFeImpressa.dest;
  const TEndereco& E = Dest.enderDest;
  // A foreign identifier takes precedence over the CNPJ or CPF and is printed as it comes, without
  // the mask.
  Rotulo("rllDestCNPJ").Texto = !Dest.idEstrangeiro.empty() ? Dest.idEstrangeiro : FormataCnpjOuCpf(Dest.CNPJCPF);
  Rotulo("rllDestIE").Texto = Dest.IE;
  Rotulo("rllDestNome").Texto = Dest.xNome;
  Rotulo("rllDestEndereco").Texto = Logradouro(E, " ");
  Rotulo("rllDestBairro").Texto = E.xBairro;
  Rotulo("rllDestCidade").Texto = E.xMun;
  Rotulo("rllDestUF").Texto = E.UF;
  Rotulo("rllDestCEP").Texto = FormataCepNumerico(E.CEP);
  Rotulo("rllDestFone").Texto = FormataTelefonePorTamanho(E.fone, "");
}

// Serves any pickup or delivery style block: the label names are Prefixo plus a fixed ending, so a
// layout must name its controls to match. An empty street hides the band, but the labels are still
// filled.
void TfrlDANFeRL::MontaLocal(const TLocal& Local, const std::string& NomeBanda, const std::string& Prefixo) {
  Banda(NomeBanda).Visivel = !Local.xLgr.empty();
  Rotulo(Prefixo + "Nome").Texto = Local.xNome;
  Rotulo(Prefixo + "CNPJ").Texto = FormataCnpjOuCpf(Local.CNPJCPF);
  Rotulo(Prefixo + "IE").Texto = Local.IE;
  Rotulo(Prefixo + "Endereco").Texto = Logradouro(Local, " - ");
  Rotulo(Prefixo + "Bairro").Texto = Local.xBairro;
  Rotulo(Prefixo + "CEP").Texto = FormataCepNumerico(Local.CEP);
  Rotulo(Prefixo + "Cidade").Texto = Local.xMun;
  Rotulo(Prefixo + "UF").Texto = Local.UF;
  Rotulo(Prefixo + "Fone").Texto = FormataTelefonePorTamanho(Local.fone, "");
}

// Spreads the tax cells over the row, with or without the approximate tax cell. Take Inicio 0,
// divider 4 at 400 and divider 5 at 500. With that cell and a step of 100, dividers 3, 2 and 1
// land on 300, 200 and 100, giving five cells. Without it and with a step of 125, they land on
// 375, 250 and 125, giving four.
void TfrlDANFeRL::MontaImpostos(double Inicio, double PosicaoDivisor4, double PassoComTributos,
                                double PassoSemTributos) {
  const TICMSTot& T = NFeImpressa.total.ICMSTot;
  const std::pair<const char*, Currency> Valores[] = {
      {"rllBaseICMS", T.vBC},      {"rllValorICMS", T.vICMS},      {"rllBaseICMSST", T.vBCST},
      {"rllValorICMSST", T.vST},   {"rllTotalTributos", T.vTotTrib}, {"rllTotalProdutos", T.vProd},
      {"rllValorFrete", T.vFrete}, {"rllValorSeguro", T.vSeg},     {"rllDescontos", T.vDesc},
      {"rllAcessorias", T.vOutro}, {"rllValorIPI", T.vIPI},        {"rllTotalNota", T.vNF}};
  for (const auto& [Nome, Valor] : Valores) Rotulo(Nome).Texto = DuasCasas(Real(Valor));
  // The extra cell needs both a total above zero and the normal printing mode.
  const bool Tributos = T.vTotTrib > Currency() && ComponenteDANFE.ImprimeTributos == trbNormal;
  const double Passo = Tributos ? PassoComTributos : PassoSemTributos;
  const double Quinto = Controle<Rel::TLinha>("rliDivImposto5").Esquerda;
  auto& Divisor4 = Controle<Rel::TLinha>("rliDivImposto4");
  Divisor4.Visivel = Tributos;
  Divisor4.Esquerda = PosicaoDivisor4;
  double X = Tributos ? Divisor4.Esquerda : Quinto;
  for (int I = 3; I >= 1; --I) {
    X -= Passo;
    Controle<Rel::TLinha>("rliDivImposto" + std::to_string(I)).Esquerda = X;
  }
  Rotulo("lblTotalTributos").Visivel = Rotulo("rllTotalTributos").Visivel = Tributos;
  std::vector<std::string> Celulas = {"BaseICMS", "ValorICMS", "BaseICMSST", "ValorICMSST"};
  // Holds the left edge of each cell plus the final right edge, hence always one entry more than
  // Celulas: six for five cells, five for four. The loop below relies on this when it reads
  // Bordas[I + 1].
  std::vector<double> Bordas = {Inicio};
  for (int I = 1; I <= 3; ++I) Bordas.push_back(Controle<Rel::TLinha>("rliDivImposto" + std::to_string(I)).Esquerda);
  if (Tributos) {
    Celulas.push_back("TotalTributos");
    Bordas.push_back(Divisor4.Esquerda);
  }
  Bordas.push_back(Quinto);
  for (size_t I = 0; I < Celulas.size(); ++I) {
    auto& Legenda = Rotulo("lbl" + Celulas[I]);
    auto& Valor = Rotulo("rll" + Celulas[I]);
    // Keeps texts clear of the dividers: a cell from 100 to 200 has its caption at 103 with width
    // 96 and its value at 107 with width 90.
    Legenda.Esquerda = Bordas[I] + 3;
    Legenda.Largura = Bordas[I + 1] - Bordas[I] - 4;
    Valor.Esquerda = Bordas[I] + 7;
    Valor.Largura = Bordas[I + 1] - Bordas[I] - 10;
  }
}

void TfrlDANFeRL::CelulasImpostosReforma(TQuadro& Quadro, Rel::TContainer& Onde,
                                         const double (&Xs)[CelulasReforma + 1]) {
  const char* Celulas[CelulasReforma][2] = {{"BASE DE CÁLCULO IBS/CBS", "rllBaseIBSCBS"},
                                            {"VALOR DO IBS UF", "rllValorIBSUF"},
                                            {"VALOR DO IBS MUNICIPAL", "rllValorIBSMun"},
                                            {"VALOR TOTAL DO IBS", "rllValorIBS"},
                                            {"VALOR DA CBS", "rllValorCBS"},
                                            {"VALOR DO IS", "rllValorIS"},
                                            {"TOTAL COM IBS, CBS E IS", "rllTotalNotaTributos"}};
  for (int I = 0; I < CelulasReforma; ++I) {
    Celula(Quadro, Onde, 0, Xs[I], Xs[I + 1] - Xs[I], Celulas[I][0], Celulas[I][1], Rel::TAlinhamento::Direita);
    if (I > 0) Divisor(Quadro, Onde, "rliDivReforma" + std::to_string(I), Xs[I], 0, 1);
  }
}

// Requires the newer schema package and at least one item with a tax situation code for IBS/CBS or
// IS. One such item is enough, and the search stops there; a note without items gives false.
bool TfrlDANFeRL::ComTributosReforma() const {
  if (PacoteDaNFe(NFeImpressa) != pnPL010) return false;
  for (size_t I = 0; I < NFeImpressa.det.Quantidade(); ++I) {
    const TImposto& Imp = NFeImpressa.det.PegaItem(I).imposto;
    if (!Imp.IBSCBS.CST.empty() || !Imp.IS.CSTIS.empty()) return true;
  }
  return false;
}

void TfrlDANFeRL::MontaImpostosReforma(Rel::TBanda& Banda) {
  // Visibility alone depends on the check. The labels below are filled either way, and a hidden
  // band simply does not show them.
  Banda.Visivel = ComTributosReforma();
  const TTotal& T = NFeImpressa.total;
  const TIBSCBSTot& R = T.IBSCBSTot;
  const std::pair<const char*, Currency> Valores[] = {
      {"rllBaseIBSCBS", R.vBCIBSCBS},    {"rllValorIBSUF", R.gIBSUF.vTrib}, {"rllValorIBSMun", R.gIBSMun.vTrib},
      {"rllValorIBS", R.vIBS},           {"rllValorCBS", R.gCBS.vTrib},     {"rllValorIS", T.vIS},
      {"rllTotalNotaTributos", T.vNFTot}};
  for (const auto& [Nome, Valor] : Valores) Rotulo(Nome).Texto = DuasCasas(Real(Valor));
}

// Fills the carrier data and one row per volume. Labels for the second and later volumes are added
// to the band on each run, so this should run once per form.
void TfrlDANFeRL::MontaTransporte() {
  const TTransp& T = NFeImpressa.transp;
  bool Ok = false;
  Rotulo("rllTransModFrete").Texto =
      DescreveModalidadeFrete(T.modFrete, ConverteNumeroEmVersaoDF(Ok, NFeImpressa.infNFe.VersaoEfetiva()));
  Rotulo("rllTransCNPJ").Texto = FormataCnpjOuCpf(T.transporta.CNPJCPF);
  Rotulo("rllTransNome").Texto = T.transporta.xNome;
  Rotulo("rllTransIE").Texto = T.transporta.IE;
  Rotulo("rllTransEndereco").Texto = T.transporta.xEnder;
  Rotulo("rllTransCidade").Texto = T.transporta.xMun;
  Rotulo("rllTransUF").Texto = T.transporta.UF;
  Rotulo("rllTransCodigoANTT").Texto = T.veicTransp.RNTC;
  Rotulo("rllTransPlaca").Texto = T.veicTransp.placa;
  Rotulo("rllTransUFPlaca").Texto = T.veicTransp.UF;
  const char* Colunas[] = {"rllTransQTDE", "rllTransEspecie", "rllTransMarca",
                           "rllTransNumeracao", "rllTransPesoLiq", "rllTransPesoBruto"};
  // Without volumes the first row is emptied explicitly, so texts already in those labels do not
  // print.
  if (T.vol.Quantidade() == 0) {
    for (const char* Nome : Colunas) Rotulo(Nome).Texto.clear();
    return;
  }
  // A weight of zero is printed as blank rather than as 0,000, as is a zero quantity below.
  auto Peso = [](Currency Valor) { return Valor > Currency() ? FormataComMascara(Real(Valor), ",0.000") : ""; };
  Rel::TBanda& B = Banda("rlbTransp");
  for (size_t K = 0; K < T.vol.Quantidade(); ++K) {
    const TVolCollectionItem& Vol = T.vol.PegaItem(K);
    const std::string Textos[] = {Vol.qVol > 0 ? std::to_string(Vol.qVol) : "", Vol.esp, Vol.marca,
                                  Vol.nVol, Peso(Vol.pesoL), Peso(Vol.pesoB)};
    for (size_t C = 0; C < 6; ++C) {
      Rel::TRotulo& Primeiro = Rotulo(Colunas[C]);
      if (K == 0) {
        Primeiro.Texto = Textos[C];
        continue;
      }
      // Copies the first row's label downwards. With a top of 50 and height 12, the third volume
      // (K = 2) goes to 74 under the first label's name plus "2". The format is copied property by
      // property, so a new property set on the first label has to be copied here as well.
      auto& Novo = B.Adiciona<Rel::TRotulo>(Primeiro.Nome + std::to_string(K), Primeiro.Esquerda,
                                            Primeiro.Topo + K * Primeiro.Altura, Primeiro.Largura, Primeiro.Altura);
      Novo.Alinhamento = Primeiro.Alinhamento;
      Novo.AutoTamanho = Primeiro.AutoTamanho;
      Novo.Fonte = Primeiro.Fonte;
      Novo.Tag = Primeiro.Tag;
      Novo.Texto = Textos[C];
    }
  }
}

void TfrlDANFeRL::MontaISSQN() {
  const TISSQNtot& T = NFeImpressa.total.ISSQNtot;
  // Without the option, the band needs amounts that sum above zero and also a municipal
  // registration; a registration alone does not bring it up. PaginasSeguintes hides it again after
  // page one.
  Banda("rlbISSQN").Visivel = ComponenteDANFE.ExibeDadosISSQN ||
                              (T.vServ + T.vBC + T.vISS > Currency() && !NFeImpressa.emit.IM.empty());
  Rotulo("rllISSQNInscricao").Texto = NFeImpressa.emit.IM;
  Rotulo("rllISSQNValorServicos").Texto = DuasCasas(Real(T.vServ));
  Rotulo("rllISSQNBaseCalculo").Texto = DuasCasas(Real(T.vBC));
  Rotulo("rllISSQNValorISSQN").Texto = DuasCasas(Real(T.vISS));
}

void TfrlDANFeRL::MontaFaturaReal(const std::string& NomeBanda, const std::string& AVista) {
  const TFat& Fat = NFeImpressa.cobr.fat;
  Rel::TBanda& B = Banda(NomeBanda);
  B.Visivel = ComponenteDANFE.ExibeCampoFatura;
  auto& Pagamento = Rotulo("RlbDadoPagamento");
  // From version 4 on the payment indicator is not consulted: the caption is fixed and the band
  // appears just when there is an invoice number and the option allows it. In older versions cash
  // and term payments show the band even without a number.
  if (NFeImpressa.infNFe.VersaoEfetiva() >= 4) {
    Rotulo("RLLabelPag").Texto.clear();
    Pagamento.Texto = "DADOS DA FATURA";
    B.Visivel = !Fat.nFat.empty() && ComponenteDANFE.ExibeCampoFatura;
  } else {
    switch (NFeImpressa.ide.indPag) {
      case pgAVista: Pagamento.Texto = AVista; break;
      case pgAPrazo: Pagamento.Texto = "PAGAMENTO A PRAZO"; break;
      case pgOutros:
        Pagamento.Texto = "OUTROS";
        B.Visivel = !Fat.nFat.empty() && ComponenteDANFE.ExibeCampoFatura;
        break;
      case pgSemIndicacao: break;
    }
  }
  const struct {
    const char *Titulo, *Valor;
    double X;
    Currency Quantia;
  } Colunas[] = {{"RLLabelNumero", "RlbDadoNumero", 264, {}},
                 {"RLLabelValor", "RlbDadoValorOriginal", 439, Fat.vOrig},
                 {"RLLabelDesconto", "RlbDadoValorDesconto", 541, Fat.vDesc},
                 {"RLLabelLiquido", "RlbDadoValorLiquido", 652, Fat.vLiq}};
  // Without an invoice number the captions are emptied together with the values, so no heading
  // stands over a blank. Otherwise caption and value share the same left edge.
  for (const auto& C : Colunas) {
    auto& Titulo = Rotulo(C.Titulo);
    auto& Valor = Rotulo(C.Valor);
    if (Fat.nFat.empty()) {
      Titulo.Texto.clear();
      Valor.Texto.clear();
      continue;
    }
    Titulo.Esquerda = Valor.Esquerda = C.X;
    // The conversion to std::string makes this compare the characters; two plain pointers would be
    // compared by address. The number column takes its text from nFat, so its Quantia is never
    // printed.
    Valor.Texto = C.Valor == std::string("RlbDadoNumero") ? Fat.nFat : DuasCasas(Real(C.Quantia));
  }
}

// Fills labels numbered from 1 and returns how many were used, at most Limite. Later labels are
// not touched: with 3 instalments and a limit of 12, numbers 4 to 12 keep their texts until
// LimpaRotulos clears them.
int TfrlDANFeRL::PreencheDuplicatas(int Limite) {
  const TDupCollection& Dup = NFeImpressa.cobr.dup;
  const int N = std::min(static_cast<int>(Dup.Quantidade()), Limite);
  for (int I = 0; I < N; ++I) {
    const TDupCollectionItem& D = Dup.PegaItem(static_cast<size_t>(I));
    const std::string K = std::to_string(I + 1);
    Rotulo("rllFatNum" + K).Texto = D.nDup;
    Rotulo("rllFatData" + K).Texto = Data(D.dVenc);
    Rotulo("rllFatValor" + K).Texto = DuasCasas(Real(D.vDup));
  }
  return N;
}

// Unlike the instalments, these labels are numbered from 0, so after N payments the first unused
// one is number N, not N + 1.
int TfrlDANFeRL::PreenchePagamentos(int Limite) {
  const TpagCollection& Pag = NFeImpressa.pag;
  const int N = std::min(static_cast<int>(Pag.Quantidade()), Limite);
  for (int I = 0; I < N; ++I) {
    const TpagCollectionItem& P = Pag.PegaItem(static_cast<size_t>(I));
    const std::string K = std::to_string(I);
    Rotulo("RLPagDescricao" + K).Texto = Utf8::Copia(DescreveFormaPagamento(P.tPag, P.xPag), 0, 22);
    Rotulo("RLPagValor" + K).Texto = DuasCasas(Real(P.vPag));
  }
  return N;
}

// Both ends are included, and nothing happens when Primeiro is above Ultimo, as when every label
// was used. The prefix VAZIO marks a place with no label and is skipped.
void TfrlDANFeRL::LimpaRotulos(int Primeiro, int Ultimo, const std::vector<std::string>& Prefixos) {
  for (int I = Primeiro; I <= Ultimo; ++I)
    for (const std::string& Prefixo : Prefixos)
      if (Prefixo != "VAZIO") Rotulo(Prefixo + std::to_string(I)).Texto.clear();
}

// Copies the box's top and height at the time of the call, so it must follow the last change to
// the box.
void TfrlDANFeRL::AlinhaDivisores(const Rel::TCaixa& Quadro, const std::vector<std::string>& Divisores) {
  for (const std::string& Nome : Divisores) {
    auto& L = Controle<Rel::TLinha>(Nome);
    L.Topo = Quadro.Topo;
    L.Altura = Quadro.Altura;
  }
}

// Product table.

void TfrlDANFeRL::TextosCabecalhoCodigo(double DuasCodigo, double UmaCodigo, double DuasDescricao,
                                        double UmaDescricao) {
  // The column widths must be final here, as they decide both wording and number of lines. A code
  // column of 90 takes two lines with the short text, 100 takes one line with the short text, and
  // 114 takes one line with the full text. The description wraps up to 128 and shortens its text
  // below 73.
  auto& Codigo = Rotulo("rlmCodProd");
  auto& Descricao = Rotulo("rlmDescricaoProduto");
  auto Linhas = [](Rel::TRotulo& R, bool Duas, double TopoDuas, double TopoUma) {
    R.Topo = Duas ? TopoDuas : TopoUma;
    R.Altura = Duas ? 14 : 7;
  };
  Linhas(Codigo, Codigo.Largura <= 90, DuasCodigo, UmaCodigo);
  Codigo.Texto = Codigo.Largura < 114 ? "CÓDIGO DO PROD. / SERV." : "CÓDIGO DO PRODUTO / SERVIÇO";
  Linhas(Descricao, Descricao.Largura <= 128, DuasDescricao, UmaDescricao);
  Descricao.Texto = Descricao.Largura < 73 ? "DESCR. PROD. / SERV." : "DESCRIÇÃO DO PRODUTO / SERVIÇO";
}

void TfrlDANFeRL::AjustaCabecalhoItens() {
  const bool Simples = NFeImpressa.emit.CRT == rtSimplesNacional;
  Rotulo("lblCST1").Texto = Simples ? "CSOSN" : "CST";
  Rotulo("lblCST2").Texto = Simples ? "/ CST" : "";
}

// Arranges quantity, unit price and total according to whether the discount column is shown. With
// it, the positions given in C are used. Without it, the freed space is shared out up to the fixed
// divider rlsDivProd9, and the headings follow the resulting widths.
void TfrlDANFeRL::AjustaColunasDesconto(const TColunasDesconto& C) {
  const bool Mostra = ComponenteDANFE.MostraDescAcrescItem(Real(NFeImpressa.total.ICMSTot.vDesc));
  for (const char* Nome : {"txtValorDesconto", "lblPercValorDesc", "lblPercValorDesc1", "LinhaDesconto", "rlsDivProd14"})
    Controle<Rel::TObjeto>(Nome).Visivel = Mostra;
  auto& Quantidade = Rotulo("txtQuantidade");
  auto& Unitario = Rotulo("txtValorUnitario");
  auto& Total = Rotulo("txtValorTotal");
  const double Direita = Controle<Rel::TLinha>("rlsDivProd9").Esquerda;
  double DivisorUnitario, DivisorTotal;
  if (Mostra) {
    Quantidade.Largura = C.Quantidade;
    DivisorUnitario = C.DivisorUnitario;
    Unitario.Esquerda = C.Unitario;
    Unitario.Largura = C.LarguraUnitario;
    DivisorTotal = C.DivisorTotal;
    Total.Esquerda = C.Total;
    Total.Largura = C.LarguraTotal;
  } else {
    // Three equal columns, less 12 units for gaps. From 300 to 492, W is (192 - 12) / 3 = 60: the
    // dividers land on 362 and 426, the unit price starts at 364 and the total at 428. The total
    // takes what is left, here 64, including any remainder lost by the cast.
    const int W = static_cast<int>((Direita - Quantidade.Esquerda - 12) / 3);
    Quantidade.Largura = W;
    DivisorUnitario = Quantidade.Esquerda + W + 2;
    Unitario.Esquerda = Quantidade.Esquerda + W + 4;
    Unitario.Largura = W;
    DivisorTotal = Unitario.Esquerda + W + 2;
    Total.Esquerda = Unitario.Esquerda + W + 4;
    Total.Largura = Direita - Total.Esquerda;
  }
  // The two lines of each pair are moved together so that they stay aligned.
  Controle<Rel::TLinha>("LinhaValorUnitario").Esquerda = Controle<Rel::TLinha>("rlsDivProd7").Esquerda = DivisorUnitario;
  Controle<Rel::TLinha>("LinhaValorTotal").Esquerda = Controle<Rel::TLinha>("rlsDivProd8").Esquerda = DivisorTotal;
  const double FimTotal = Mostra ? C.FimTotal : Direita;
  auto Coluna = [](Rel::TRotulo& R, double De, double Ate) {
    R.Esquerda = De + 1;
    R.Largura = Ate - De - 2;
  };
  auto& TituloQuantidade = Rotulo("lblQuantidade");
  Coluna(TituloQuantidade, Controle<Rel::TLinha>("rlsDivProd6").Esquerda, DivisorUnitario);
  TituloQuantidade.Texto = Quantidade.Largura < 48 ? "QUANT." : "QUANTIDADE";
  // Splits a heading over two labels when the value column is narrower than Limite, and otherwise
  // hides the upper label and puts the full text in the lower one. With a unit price width of 60,
  // below 62, "VALOR" stands over "UNITÁRIO"; with a total width of 64, not below 53, a single
  // "VALOR TOTAL" is shown.
  auto Legenda = [&](const char* Sup, const char* Inf, double De, double Ate, double Largura, double Limite,
                     const char* Primeira, const char* Segunda, const char* Inteira) {
    auto& Cima = Rotulo(Sup);
    auto& Baixo = Rotulo(Inf);
    Coluna(Cima, De, Ate);
    Coluna(Baixo, De, Ate);
    Cima.Visivel = Largura < Limite;
    Cima.Texto = Primeira;
    Baixo.Texto = Largura < Limite ? Segunda : Inteira;
    Baixo.Topo = Largura < Limite ? C.TopoDuasLinhas : C.TopoUmaLinha;
  };
  Legenda("lblValorUnitarioSup", "lblValorUnitarioInf", DivisorUnitario, DivisorTotal, Unitario.Largura, 62,
          "VALOR", "UNITÁRIO", "VALOR UNITÁRIO");
  Legenda("lblValorTotalSup", "lblValorTotal", DivisorTotal, FimTotal, Total.Largura, 53, "VALOR", "TOTAL",
          "VALOR TOTAL");
}

// Turns each semicolon into a line break, so "a;b" prints on two lines. Going byte by byte does
// not damage accented text, because in UTF-8 the byte of ';' never occurs inside a longer
// character. As a side effect it sets the band's visibility anew for each item, so an item without
// text does not inherit the band of the one before.
std::string TfrlDANFeRL::MontaInfAdicionalItem(const std::string& Texto) {
  std::string Resultado;
  for (char C : Utf8::Apara(Texto)) {
    if (C == ';')
      Resultado += "\r\n";
    else
      Resultado += C;
  }
  Banda("RLBandInfAd").Visivel =
      !Resultado.empty() && ComponenteDANFE.ExibeInforAdicProduto == infSeparadamente;
  return Resultado;
}

void TfrlDANFeRL::PreencheItem() {
  // ItemAtual is a zero-based index and must point to an existing item before this is called.
  const TDetCollectionItem& Det = NFeImpressa.det.PegaItem(static_cast<size_t>(ItemAtual));
  const TProd& Prod = Det.prod;
  const TAparenciaDANFeRL& D = ComponenteDANFE;
  Rotulo("rlmDescricao").Texto = D.MontaDescricaoItem(NFeImpressa, ItemAtual);
  Rotulo("RLMemoInfAd").Texto = MontaInfAdicionalItem(Det.infAdProd);
  Rotulo("txtNCM").Texto = Prod.NCM;
  Rotulo("txtCFOP").Texto = Prod.CFOP;
  auto& Unidade = Rotulo("txtUnidade");
  auto& Quantidade = Rotulo("txtQuantidade");
  auto& Unitario = Rotulo("txtValorUnitario");
  const bool Tributavel = D.ImprimeValor == iuTributavel;
  // Both units are printed just when they differ. If they are equal in this mode, Tributavel is
  // false and the branch below prints the commercial values alone.
  if (D.ImprimeValor == iuComercialETributavel && Prod.uCom != Prod.uTrib) {
    Unidade.Texto = D.MontaUnidadeComercialETributavel(Prod.uCom, Prod.uTrib);
    Quantidade.Texto = D.MontaQuantidadeComercialETributavel(Real(Prod.qCom), Real(Prod.qTrib));
    Unitario.Texto = D.MontaValorUnitarioComercialETributavel(Prod.vUnCom, Prod.vUnTrib);
  } else {
    Unidade.Texto = Tributavel ? Prod.uTrib : Prod.uCom;
    Quantidade.Texto = D.FormataQuantidade(Real(Tributavel ? Prod.qTrib : Prod.qCom), true);
    Unitario.Texto = D.FormataValorUnitario(Tributavel ? Prod.vUnTrib : Prod.vUnCom);
  }
  const TICMS& Icms = Det.imposto.ICMS;
  Rotulo("txtBaseICMS").Texto = DuasCasas(Real(Icms.vBC));
  Rotulo("txtValorICMS").Texto = DuasCasas(Real(Icms.vICMS));
  Rotulo("txtValorIPI").Texto = DuasCasas(Real(Det.imposto.IPI.vIPI));
  Rotulo("txtAliqICMS").Texto = DuasCasas(Real(Icms.pICMS));
  Rotulo("txtAliqIPI").Texto = DuasCasas(Real(Det.imposto.IPI.pIPI));
}

// Complementary information.

void TfrlDANFeRL::MontaDadosAdicionais() {
  // The full text goes into the auxiliary label first. DivideDadosAdicionais reads it from there,
  // so this has to run before it.
  Rotulo("rlmDadosAdicionaisAuxiliar").Texto = ComponenteDANFE.MontaInformacoesComplementares(NFeImpressa);
}

// Cuts the complementary text where the box is full and sends the rest to the continuation band.
// Heights are measured with the auxiliary label's font and width but compared with the visible
// box, so the two labels need matching font and width and the box its final height.
void TfrlDANFeRL::DivideDadosAdicionais() {
  auto& Auxiliar = Rotulo("rlmDadosAdicionaisAuxiliar");
  auto& Quadro = Rotulo("rlmDadosAdicionais");
  auto Altura = [&](const std::string& Texto) { return Rel::MedeTexto(Auxiliar.Fonte, Texto, Auxiliar.Largura).Altura; };
  const std::string Completo = Auxiliar.Texto;
  // With automatic expansion nothing is cut, because ExpandeDadosAdicionais makes the box grow
  // instead.
  if (!ComponenteDANFE.ExpandirDadosAdicionaisAuto && Altura(Completo) > Quadro.Altura) {
    Banda("rlbContinuacaoInformacoesComplementares").Visivel = true;
    std::string Atual = Completo;
    size_t Posicao = 0;
    // Drops one word at a time from the end until the text fits. If "aaa bbb ccc" fits without its
    // last word, Corte is 7, "aaa bbb" stays and Posicao 8 makes the continuation start at "ccc";
    // the separator itself is lost. Atual is always a beginning of Completo, which is why an index
    // found in one is valid in the other.
    while (!Atual.empty() && Altura(Atual) > Quadro.Altura) {
      const size_t Corte = Atual.find_last_of(" \r\n");
      // With no place left to break, the box stays empty and the whole text moves to the
      // continuation, so nothing is lost.
      if (Corte == std::string::npos) {
        Atual.clear();
        Posicao = 0;
        break;
      }
      Atual = Completo.substr(0, Corte);
      Posicao = Corte + 1;
    }
    Auxiliar.Texto = Atual;
    auto& Continuacao = Rotulo("rlmContinuacaoDadosAdicionais");
    Continuacao.Texto = Completo.substr(Posicao);
    // FechaContinuacao places the frame from this height, so it has to be set before that call.
    Continuacao.Altura = Rel::MedeTexto(Continuacao.Fonte, Continuacao.Texto, Continuacao.Largura).Altura;
  }
  Quadro.Texto = Auxiliar.Texto;
  Rotulo("rlmDadosFisco").Texto = NFeImpressa.procNFe.xMsg;
}

// Draws the frame to fit the continuation text and does nothing while its band is hidden. With the
// memo at 16 and 50 high, the bottom line goes to 68; side lines starting at 2 get height 68 + 1 -
// 2 = 67, the extra unit closing the corner.
void TfrlDANFeRL::FechaContinuacao() {
  if (!Banda("rlbContinuacaoInformacoesComplementares").Visivel) return;
  const auto& Memo = Rotulo("rlmContinuacaoDadosAdicionais");
  auto& Superior = Controle<Rel::TLinha>("LinhaDCSuperior");
  auto& Inferior = Controle<Rel::TLinha>("LinhaDCInferior");
  Inferior.Topo = Memo.Topo + Memo.Altura + 2;
  for (const char* Nome : {"LinhaDCEsquerda", "LinhaDCDireita"}) {
    auto& L = Controle<Rel::TLinha>(Nome);
    L.Topo = Superior.Topo;
    L.Altura = Inferior.Topo + 1 - Superior.Topo;
  }
}

// Grows the box to the full text and returns true, or returns false and changes nothing when the
// option is off. The memo must already hold its text, which DivideDadosAdicionais copies there.
bool TfrlDANFeRL::ExpandeDadosAdicionais(double Folga) {
  if (!ComponenteDANFE.ExpandirDadosAdicionaisAuto) return false;
  auto& Memo = Rotulo("rlmDadosAdicionais");
  Memo.Altura = Rel::MedeTexto(Memo.Fonte, Memo.Texto, Memo.Largura).Altura;
  // Measured from the caption RLLabel77 down to the end of the memo plus Folga: caption at 15,
  // memo at 25 and 80 high, Folga 5 give 25 + 80 + 5 - 15 = 95.
  const double Altura = Memo.Topo + Memo.Altura + Folga - Rotulo("RLLabel77").Topo;
  Controle<Rel::TCaixa>("RLDraw50").Altura = Altura;
  Controle<Rel::TLinha>("RLDraw51").Altura = Altura;
  const auto& Caixa = Controle<Rel::TCaixa>("RLDraw50");
  auto& Sistema = Rotulo("rllSistema");
  // The footer texts move to just under the box and the band ends with them; a band left at its
  // old height would not cover the grown box.
  Sistema.Topo = Rotulo("rllUsuario").Topo = Caixa.Topo + Caixa.Altura;
  Banda("rlbDadosAdicionais").Altura = Sistema.Topo + Sistema.Altura;
  return true;
}

// Pages.

void TfrlDANFeRL::PaginasSeguintes() {
  Banda("rlbEmitente").TrazParaFrente(Controle<Rel::TCodigoBarras>("rlbCodigoBarras"));
  // These changes are made on the live bands, so they hold for the later pages as well. The
  // product heading changes just when the note has items.
  if (RLNFe.PaginaAtual() > 1) {
    Banda("rlbISSQN").Visivel = false;
    Banda("rlbDadosAdicionais").Visivel = false;
    if (TotalItens >= 1) Rotulo("lblDadosDoProduto").Texto = "CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS";
  }
  PosicionaMarcaDagua();
}

// On page one, centres the watermark in the space left for the items by estimating that space from
// the visible bands. Their visibility and heights must therefore be settled first. Later pages use
// a fixed position.
void TfrlDANFeRL::PosicionaMarcaDagua() {
  auto& Marca = Controle<Rel::TImagem>("rliMarcaDagua1");
  if (RLNFe.PaginaAtual() > 1) {
    Marca.Topo = 300;
    return;
  }
  double Acima = 0, Itens = 0, Rodapes = 0;
  bool AntesDoEmitente = true;
  for (const auto& E : RLNFe.Elementos()) {
    if (!E.Banda || !E.Banda->Visivel) continue;
    const Rel::TBanda& B = *E.Banda;
    double Altura = B.Altura;
    // The stored height of a self-sizing band need not match its content, so the lowest edge among
    // its visible objects is used instead.
    if (B.AutoTamanho) {
      Altura = 0;
      for (const auto& O : B.Objetos())
        if (O->Visivel) Altura = std::max(Altura, O->Topo + O->Altura);
    }
    if (B.Nome == "rlbEmitente") AntesDoEmitente = false;
    switch (B.Tipo) {
      // Page headers placed before rlbEmitente count as space above; that band and the headers
      // after it count towards the start of the items. The result therefore depends on the order
      // of the bands in the report.
      case Rel::TTipoBanda::CabecalhoPagina: (AntesDoEmitente ? Acima : Itens) += Altura; break;
      case Rel::TTipoBanda::Titulo:
      case Rel::TTipoBanda::CabecalhoColuna:
        // The item heading is left out, so it belongs to the area in which the mark is centred.
        if (B.Nome != "rlbCabecalhoItens") Itens += Altura;
        break;
      case Rel::TTipoBanda::RodapePagina: Rodapes += Altura; break;
      default: break;
    }
  }
  const double Util = Rel::UnidadesDeMm(RLNFe.Papel.Altura - RLNFe.Margens.Superior - RLNFe.Margens.Inferior);
  const int DadosAdicionais = static_cast<int>(Util - Acima - Rodapes);
  const int Distancia = DadosAdicionais - static_cast<int>(Itens);
  // With Util 1000, Acima 100, Rodapes 200 and Itens 300, the item area runs from 300 to 700 and
  // Distancia is 400. A mark 200 high gets 300 + 200 - 100 = 400, so its middle is at 500. Acima
  // is not added back, so the value counts from below those first headers.
  Marca.Topo = Itens + Distancia / 2 - static_cast<int>(Marca.Altura) / 2;
}
