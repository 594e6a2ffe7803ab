/*
 * Builds the landscape A4 DANFE and fills it in two stages. The constructor creates the side
 * strips and bands once, with named controls at design positions; the report's before-print hook
 * then runs PreparaLayout, which finds those controls by name, resizes them to the options and
 * writes the invoice into them. Names and tags are therefore the contract between the Cria and the
 * Monta or Ajusta methods. The grids also live in TQuadro members, so that row heights can be
 * applied later. Band hooks act while printing: they fill each item row, swap the row shading and,
 * at the first additional-data footer, give the receipt strip's width to the product table.
 */
#include "fiscal/nfe/impressao/DANFeRLPaisagem.h"

#include <algorithm>
#include <utility>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/impressao/AparenciaDANFeRL.h"
#include "platform/report/Unidades.h"

namespace {

using Rel::TAlinhamento;
using Rel::TTipoBanda;

constexpr double LarguraPaisagem = 998;   // the bands, right of the strip
constexpr double Direita = 997;   // the right edge of the boxes
constexpr double Lateral = 20;    // the side column of the titles
// Doubles as the threshold in rlbDadosAdicionaisBeforePrint: an object of the product bands that
// starts here or further right is moved, one that crosses it is widened. Moving the description's
// right edge means changing this constant together with the literal 364 of the NCM legend.
constexpr double Produtos = 364;  // code and description left, the other columns right
constexpr double LarguraCanhoto = 57;
constexpr double LarguraDivisao = 16;
constexpr double TopoRecebedor = 138;  // the strip's number part above it
// Height of the date part at the foot of the strip. The signature part takes what is left between
// TopoRecebedor and this part.
constexpr double DataRecebimento = 120;
constexpr double LinhaQuadroDeCinco = 12;

// AplicaFontes decides by these tags which size a label gets, so a new label needs the right one.
// A tag other than 0 also exempts a label from the one-point reduction that Courier New brings.
constexpr int TagCanhoto = 1;
constexpr int TagEndereco = 3;
constexpr int TagEmitentePaisagem = 4;
constexpr int TagComplementarPaisagem = 20;
constexpr int TagTituloProdutos = 30;
constexpr int TagValorQuadro = 70;
// Differs from TagValorQuadro on purpose of effect: AplicaFontes does not resize these cells, and
// they take their font from rllDestNome in AplicaAlturaLinha instead.
constexpr int TagValorLocal = 703;
constexpr int TagItemPaisagem = 705;

// A title turned up the left side of its box.
Rel::TRotulo& TituloLateral(Rel::TContainer& Onde, const std::string& Nome, const std::string& Texto, double X) {
  // The height of 10 is provisional. Once the box height is known, AjustaTituloLateral or the
  // caller sets the real one; with the text turned, that height is the length the words have to
  // fit in.
  auto& R = PoeRotulo(Onde, Nome, Texto, X, 1, 9, 10, 6, true, TAlinhamento::Centro);
  R.Rotacao = 90;
  return R;
}

// Up the strip, reading from the bottom.
Rel::TRotulo& Girado(Rel::TContainer& Onde, const std::string& Nome, const std::string& Texto, double X,
                     double L, double Pontos, bool Negrito, TAlinhamento Alinhamento) {
  // L is the column taken across the strip, while the height starts at 0 because it depends on the
  // paper and margins; MontaCanhoto sets it before printing.
  auto& R = PoeRotulo(Onde, Nome, Texto, X, 0, L, 0, Pontos, Negrito, Alinhamento, TagCanhoto);
  R.Rotacao = 90;
  return R;
}

// The title starts one unit below the box's top edge, so Encurta has to cover that unit as well as
// the gap at the bottom. With a box of 91 and Encurta 3, the title runs from 1 to 89 and leaves 2
// units free below.
void AjustaTituloLateral(Rel::TRotulo& Titulo, const Rel::TCaixa& Caixa, double Encurta) {
  Titulo.Topo = Caixa.Topo + 1;
  Titulo.Altura = Caixa.Altura - Encurta;
}

// The nine value cells of a pickup or delivery box.
constexpr const char* CamposLocal[] = {"Nome", "CNPJ", "IE", "Endereco", "Bairro", "CEP", "Cidade", "UF", "Fone"};

}  // namespace

std::unique_ptr<TfrlDANFeRL> TfrlDANFeRLPaisagem::Cria(TAparenciaDANFeRL& Componente, const TNFe& NFe) {
  return std::make_unique<TfrlDANFeRLPaisagem>(Componente, NFe);
}

// Creates the controls without reading the invoice's contents: sizes and texts that depend on it
// wait for PreparaLayout. A control has to be created here before a Monta or Ajusta method can
// look it up by name.
TfrlDANFeRLPaisagem::TfrlDANFeRLPaisagem(TAparenciaDANFeRL& Componente, const TNFe& NFe)
    : TfrlDANFeRL(Componente, NFe) {
  // These three must be set before the Cria calls, because the value cells take tag, point size
  // and height from them at the moment they are created. Set later, AplicaFontes would not
  // recognise the cells already built.
  TagValor = TagValorQuadro;
  PontosValor = 7;
  AlturaValor = 14;
  RLNFe.Titulo = "Danfe Paisagem";
  RLNFe.Papel = Rel::Paisagem(Rel::PapelA4);
  RLNFe.Margens = {7, 7, 7, 7};
  CriaCanhoto();
  CriaEmitente();
  CriaDestinatario();
  CriaLocal(FRetirada, "rlbQuandoRetirada", "rllRetirada", "DE RETIRADA");
  CriaLocal(FEntrega, "rlbQuandoEntrega", "rllEntrega", "DE ENTREGA");
  CriaFaturaReal();
  // The same text serves as box name and as divider prefix: the box stays rliFatura and the
  // dividers become rliFatura1 to rliFatura5. MontaDuplicatas lists those names literally.
  CriaQuadroDeCinco("rlbFatura", "rliFatura", "rliFatura", "rllFatura", true);
  CriaQuadroDeCinco("rlbPagamentoReal", "rliPagamentoReal", "rliPagamentoReal", "rllPagamento", false);
  CriaImposto();
  CriaImpostoReforma();
  CriaTransporte();
  // Has to come before the next statement, which looks up rlbAvisoContingencia by name to put a
  // label in it.
  CriaAvisos(LarguraPaisagem, 10);
  PoeRotulo(Banda("rlbAvisoContingencia"), "rllContingencia", {}, 0, 24, Direita, 12, 7, false, TAlinhamento::Centro);
  CriaCabecalhoItens();
  CriaItens();
  CriaContinuacao(Direita, 990);
  CriaISSQN();
  CriaDadosAdicionais();
  // The hook captures this, so the report must not run after this object is gone. The title
  // becomes the digits of the Id: the usual NFe followed by 44 digits leaves the bare access key,
  // in place of the design title.
  RLNFe.AntesDeImprimir = [this](Rel::TRelatorio&) {
    PreparaLayout();
    RLNFe.Titulo = SomenteDigitos(NFeImpressa.infNFe.Id);
  };
}

// Design.

void TfrlDANFeRLPaisagem::CriaCanhoto() {
  // Three rotated columns at 1, 19 and 37 fill the number part above TopoRecebedor; the receipt
  // text and the signature fields lie below it. The heights of 0 are filled in by MontaCanhoto.
  Rel::TLateral& Canhoto = RLNFe.AdicionaLateral("pnlCanhoto", Rel::TLado::Esquerda, LarguraCanhoto);
  Canhoto.Adiciona<Rel::TCaixa>("rliCanhoto", 0, 0, LarguraCanhoto, 0);
  PoeLinha(Canhoto, 0, TopoRecebedor, LarguraCanhoto).Nome = "rliCanhoto3";
  // The 25 here and in the next statement is a starting position. MontaCanhoto moves both lines to
  // the X that MontaResumo returns, so that the summary text decides where the signature column
  // begins.
  PoeVertical(Canhoto, "rliCanhoto1", 25, TopoRecebedor, 0);
  PoeLinha(Canhoto, 25, 0, LarguraCanhoto - 25).Nome = "rliCanhoto2";
  Girado(Canhoto, "rllNFe", "NF-e", 1, 17, 12, true, TAlinhamento::Centro);
  Girado(Canhoto, "rllNumNF0", {}, 19, 16, 9, true, TAlinhamento::Centro);
  Girado(Canhoto, "rllSERIE0", {}, 37, 16, 9, true, TAlinhamento::Centro);
  Girado(Canhoto, "rllRecebemosDe",
         "RECEBEMOS DE %s OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO", 2, 10, 6, false,
         TAlinhamento::Esquerda);
  Girado(Canhoto, "rllResumo", {}, 13, 10, 6, false, TAlinhamento::Esquerda);
  Girado(Canhoto, "rllIdentificacao", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", 28, 9, 5, false,
         TAlinhamento::Esquerda);
  Girado(Canhoto, "rllDataRecebimento", "DATA DE RECEBIMENTO", 28, 9, 5, false, TAlinhamento::Esquerda);
  // The gap between strip and page, with the dotted cut line in its middle at 16 / 2 = 8. It is a
  // separate side panel, so it must change side and visibility together with the strip.
  Rel::TLateral& Divisao = RLNFe.AdicionaLateral("pnlDivisao", Rel::TLado::Esquerda, LarguraDivisao);
  PoeVertical(Divisao, "rliDivisao", LarguraDivisao / 2, 0, 0).Estilo = Rel::TEstiloLinha::Pontilhada;
}

// The upper part has fixed positions: issuer box, identification and lookup notes. The lower box
// is registered in FEmitente, so that AplicaAlturaLinha can recompute its rows from the configured
// row height.
void TfrlDANFeRLPaisagem::CriaEmitente() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::CabecalhoPagina, "rlbEmitente", 180);
  // Drawn first, behind the rest of the page.
  auto& MarcaDagua = B.Adiciona<Rel::TImagem>("rliMarcaDagua1", (LarguraPaisagem - 327) / 2, 300, 327, 234);
  // Both flags fit the picture into its frame, centred and scaled. The frame starts at 300, below
  // the 180 of this band, so the watermark lies over the area of the bands that follow.
  MarcaDagua.Centralizada = MarcaDagua.Escalonada = true;
  B.Adiciona<Rel::TCaixa>("rliEmitente", 0, 0, 465, 117);
  PoeLegenda(B, "rllEmitente", "IDENTIFICAÇAO DO EMITENTE", 3, 2, 200);
  auto& Logo = B.Adiciona<Rel::TImagem>("rliLogo", 8, 16, 89, 81);
  Logo.Centralizada = Logo.Escalonada = true;
  auto& Nome = B.Adiciona<Rel::TMemo>("rlmEmitente", 116, 12, 342, 26);
  Nome.Fonte.Tamanho = 10;
  Nome.Fonte.Negrito = true;
  Nome.Alinhamento = TAlinhamento::Centro;
  Nome.Tag = TagEmitentePaisagem;
  auto& Endereco = B.Adiciona<Rel::TMemo>("rlmEndereco", 116, 38, 342, 24);
  Endereco.Fonte.Tamanho = 7;
  Endereco.Alinhamento = TAlinhamento::Centro;
  Endereco.Tag = TagEndereco;

  CriaIdentificacao(B, 465, 171, "FL. ", 636, 361);
  PoeRotulo(B, "rllDadosVariaveis1a", "Consulta de autenticidade no portal nacional da NF-e", 636, 90, 361, 9, 7,
            false, TAlinhamento::Centro);
  PoeRotulo(B, "rllDadosVariaveis1b", "www.nfe.fazenda.gov.br/portal ou no site da Sefaz autorizadora", 636, 100, 361,
            9, 7, false, TAlinhamento::Centro);

  // Starts one unit below the issuer box, 117 + 1 = 118. The height of 61 is two rows of 30 plus
  // the closing line, the same formula AplicaAlturaLinha uses.
  FEmitente.Caixa = &B.Adiciona<Rel::TCaixa>("rliNatOpe", 0, 118, Direita, 61);
  // A divider entry holds the line, its first row and the number of rows it spans. A span of 0
  // marks a horizontal line on the top edge of that row; the code that sets divider heights leaves
  // such entries alone.
  FEmitente.Divisores.push_back({&PoeLinha(B, 0, 0, Direita), 1, 0});
  FEmitente.Divisores.back().Linha->Nome = "rliNatOpe1";
  Divisor(FEmitente, B, "RLDraw9", 636, 0, 1);
  Divisor(FEmitente, B, "RLDraw10", 330, 1, 1);
  Divisor(FEmitente, B, "RLDraw2", 660, 1, 1);
  Celula(FEmitente, B, 0, 0, 636, "NATUREZA DE OPERAÇÃO", "rllNatOperacao");
  Celula(FEmitente, B, 0, 636, 361, {}, "rllDadosVariaveis3", TAlinhamento::Centro);
  // Celula appends to Celulas, so back() is the cell just made. Its title gets a name because the
  // caption was left empty and has to be found again to be filled.
  FEmitente.Celulas.back().Titulo->Nome = "rllDadosVariaveis3_Descricao";
  Celula(FEmitente, B, 1, 0, 330, "INSCRIÇÃO ESTADUAL", "rllInscricaoEstadual");
  Celula(FEmitente, B, 1, 330, 330, "INSCRIÇÃO ESTADUAL DO SUBST. TRIB.", "rllInscrEstSubst");
  Celula(FEmitente, B, 1, 660, 337, "CNPJ", "rllCNPJ");
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) { rlbEmitenteBeforePrint(); };
}

// A grid of three rows, 3 * 30 + 1 = 91 high at design size. The side titles get their final
// length in AplicaAlturaLinha, after the box has been resized.
void TfrlDANFeRLPaisagem::CriaDestinatario() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Titulo, "rlbDestinatario", 95);
  FDestinatario.Caixa = &B.Adiciona<Rel::TCaixa>("quadroDestinatarioExterno", 0, 0, Direita, 91);
  TituloLateral(B, "RLAngleLabel1", "DESTINATÁRIO", 1);
  TituloLateral(B, "RLAngleLabel2", "/ REMETENTE", 10);
  Divisor(FDestinatario, B, "RLDraw13", Lateral, 0, 3);
  for (const auto& [Nome, De] : {std::pair{"RLDraw16", 1}, std::pair{"RLDraw17", 2}}) {
    FDestinatario.Divisores.push_back({&PoeLinha(B, Lateral, 0, Direita - Lateral), De, 0});
    FDestinatario.Divisores.back().Linha->Nome = Nome;
  }
  // Spans the three rows because each of them ends in a cell of 137 units at 860. The other inner
  // dividers belong to one row and stop at its edges.
  Divisor(FDestinatario, B, "RLDraw18", 860, 0, 3);
  Divisor(FDestinatario, B, "RLDraw19", 600, 0, 1);
  Divisor(FDestinatario, B, "RLDraw20", 480, 1, 1);
  Divisor(FDestinatario, B, "RLDraw21", 700, 1, 1);
  Divisor(FDestinatario, B, "RLDraw22", 400, 2, 1);
  Divisor(FDestinatario, B, "RLDraw23", 600, 2, 1);
  Divisor(FDestinatario, B, "RLDraw24", 650, 2, 1);
  // Within a row each cell begins where the previous one ends, and a divider stands on that X. Row
  // 2 runs 20 + 380 = 400, + 200 = 600, + 50 = 650, + 210 = 860, + 137 = 997. Changing a width
  // means moving its neighbour and the divider above.
  Celulas(FDestinatario, B, {
      {0, Lateral, 580, "NOME / RAZÃO SOCIAL", "rllDestNome", TAlinhamento::Esquerda},
      {0, 600, 260, "CNPJ / CPF", "rllDestCNPJ", TAlinhamento::Esquerda},
      {0, 860, 137, "DATA DA EMISSÃO", "rllEmissao", TAlinhamento::Centro},
      {1, Lateral, 460, "ENDEREÇO", "rllDestEndereco", TAlinhamento::Esquerda},
      {1, 480, 220, "BAIRRO / DISTRITO", "rllDestBairro", TAlinhamento::Esquerda},
      {1, 700, 160, "CEP", "rllDestCEP", TAlinhamento::Esquerda},
      {1, 860, 137, "DATA SAÍDA / ENTRADA", "rllSaida", TAlinhamento::Centro},
      {2, Lateral, 380, "MUNICÍPIO", "rllDestCidade", TAlinhamento::Esquerda},
      {2, 400, 200, "FONE / FAX", "rllDestFone", TAlinhamento::Esquerda},
      {2, 600, 50, "UF", "rllDestUF", TAlinhamento::Esquerda},
      {2, 650, 210, "INSCRIÇÃO ESTADUAL", "rllDestIE", TAlinhamento::Esquerda},
      {2, 860, 137, "HORA DA SAÍDA", "rllHoraSaida", TAlinhamento::Centro},
  });
}

// Builds the pickup and the delivery box from one table; the prefix keeps their control names
// apart. The parameter Banda and the local array Celulas hide the functions of those names inside
// this method.
void TfrlDANFeRLPaisagem::CriaLocal(TQuadro& Quadro, const std::string& Banda, const std::string& Prefixo,
                                    const std::string& Titulo) {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Titulo, Banda, 63);
  Quadro.Caixa = &B.Adiciona<Rel::TCaixa>(Prefixo + "Quadro", 0, 0, Direita, 61);
  // These titles keep a fixed height, because this box is laid out with rows of 30 whatever the
  // configured row height is: 2 * 30 + 1 = 61, less 3 gives 58.
  TituloLateral(B, Prefixo + "Titulo1", "INFORMAÇÕES", 1).Altura = 58;
  TituloLateral(B, Prefixo + "Titulo2", Titulo, 10).Altura = 58;
  Divisor(Quadro, B, {}, Lateral, 0, 2);
  Quadro.Divisores.push_back({&PoeLinha(B, Lateral, 0, Direita - Lateral), 1, 0});
  const struct {
    int Linha;
    double X, L;
    const char *Texto, *Campo;
  } Celulas[] = {
      {0, Lateral, 480, "NOME / RAZÃO SOCIAL", "Nome"}, {0, 500, 160, "CNPJ / CPF", "CNPJ"},
      {0, 660, 160, "INSCRIÇÃO ESTADUAL", "IE"},       {0, 820, 177, "TELEFONE / FAX", "Fone"},
      {1, Lateral, 400, "ENDEREÇO", "Endereco"},       {1, 420, 200, "BAIRRO / DISTRITO", "Bairro"},
      {1, 620, 100, "CEP", "CEP"},                     {1, 720, 217, "MUNICÍPIO", "Cidade"},
      {1, 937, 60, "UF", "UF"},
  };
  for (const auto& C : Celulas) {
    // The first cell of a row needs no divider of its own, as the line at Lateral already spans
    // both rows.
    if (C.X > Lateral) Divisor(Quadro, B, {}, C.X, C.Linha, 1);
    // The name is prefix plus field, such as rllEntregaCidade. The fields must agree with
    // CamposLocal, which the font copying uses to find these nine labels.
    Celula(Quadro, B, C.Linha, C.X, C.L, C.Texto, Prefixo + C.Campo).Tag = TagValorLocal;
  }
}

void TfrlDANFeRLPaisagem::CriaFaturaReal() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Titulo, "RLBFaturaReal", 36);
  B.Adiciona<Rel::TCaixa>("RLDrawFaturareal", 0, 0, Direita, 34);
  PoeVertical(B, "RLDraw8", Lateral, 0, 34);
  TituloLateral(B, "RLAngleLabel3", "FATURA", 5);
  // One unit inside the lines on either side: it starts at 21 and is 997 - 20 - 2 = 975 wide.
  // AplicaAlturaLinha sets its height to end at the legend line.
  PoeFundo(B, "RLLabel5", Lateral + 1, 1, Direita - Lateral - 2, 9);
  PoeLinha(B, Lateral, 10, Direita - Lateral).Nome = "RLDraw27";
  const struct {
    const char *NomeTitulo, *Texto, *NomeValor;
    double X;
    double L;
  } Colunas[] = {{"RLLabelPag", "PAGAMENTO", "RlbDadoPagamento", Lateral + 3, 230},
                 {"RLLabelNumero", "NÚMERO", "RlbDadoNumero", 264, 170},
                 {"RLLabelValor", "VALOR ORIGINAL", "RlbDadoValorOriginal", 439, 100},
                 {"RLLabelDesconto", "VALOR DESCONTO", "RlbDadoValorDesconto", 541, 100},
                 {"RLLabelLiquido", "VALOR LÍQUIDO", "RlbDadoValorLiquido", 652, 100}};
  for (const auto& C : Colunas) {
    PoeLegenda(B, C.NomeTitulo, C.Texto, C.X, 1, 100);
    // The Y of 0 is provisional; AplicaAlturaLinha puts the values at the bottom of the box once
    // its height is known.
    PoeRotulo(B, C.NomeValor, {}, C.X, 0, C.L, AlturaValor, PontosValor, true, TAlinhamento::Esquerda, TagValor);
  }
}

// Serves both the duplicatas and the payments: five groups side by side, continued in further
// rows. Labels for the maximum number of entries are created here, and the later filling just
// writes into them and adjusts the height of box and band.
void TfrlDANFeRLPaisagem::CriaQuadroDeCinco(const std::string& NomeBanda, const std::string& Caixa,
                                            const std::string& Divisores, const std::string& Titulo,
                                            bool Duplicatas) {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Titulo, NomeBanda, 28);
  B.Adiciona<Rel::TCaixa>(Caixa, 0, 0, Direita, 27);
  TituloLateral(B, Titulo, Duplicatas ? "DUPLICATA" : "PAGAMENTO", 5);
  // Width of one group: (997 - 20) / 5 = 195.4. The legends and the values below use the same
  // offsets inside the group, so they must be changed together.
  const double Grupo = (Direita - Lateral) / 5;
  // Divider names count from 1 for duplicatas and from 0 for payments. The name lists in
  // MontaDuplicatas and MontaQuadroPagamentos depend on this, and the value labels further down
  // follow the same two countings.
  const int PrimeiroDivisor = Duplicatas ? 1 : 0;
  for (int G = 0; G < 5; ++G) {
    const double X = Lateral + G * Grupo;
    PoeVertical(B, Divisores + std::to_string(PrimeiroDivisor + G), X, 0, 27);
    if (Duplicatas) {
      PoeLegenda(B, {}, "Nº DUPLICATA", X + 3, 1, 75);
      PoeLegenda(B, {}, "VENC.", X + 80, 1, 55);
      PoeRotulo(B, {}, "VALOR", X + 135, 1, Grupo - 138, 9, 5, false, TAlinhamento::Direita, 10);
    } else {
      PoeLegenda(B, {}, "DESCRIÇÃO", X + 3, 1, 100);
      PoeRotulo(B, {}, "VALOR", X + 125, 1, Grupo - 128, 9, 5, false, TAlinhamento::Direita, 10);
    }
  }
  const int Celulas = Duplicatas ? MaximoDuplicatas : MaximoPagamentos;
  for (int I = 0; I < Celulas; ++I) {
    const double X = Lateral + (I % 5) * Grupo;
    // Entries fill a row from left to right before the next row starts. For I = 7 the column is 2
    // and the row is 1, so X = 20 + 2 * 195.4 = 410.8 and Y = 11 + 12 = 23.
    const double Y = 11 + (I / 5) * LinhaQuadroDeCinco;
    if (Duplicatas) {
      const std::string N = std::to_string(I + 1);
      PoeRotulo(B, "rllFatNum" + N, {}, X + 3, Y, 75, LinhaQuadroDeCinco, 7);
      PoeRotulo(B, "rllFatData" + N, {}, X + 80, Y, 55, LinhaQuadroDeCinco, 7);
      PoeRotulo(B, "rllFatValor" + N, {}, X + 135, Y, Grupo - 138, LinhaQuadroDeCinco, 7, false,
                TAlinhamento::Direita);
    } else {
      const std::string N = std::to_string(I);
      PoeRotulo(B, "RLPagDescricao" + N, {}, X + 3, Y, 120, LinhaQuadroDeCinco, 7);
      PoeRotulo(B, "RLPagValor" + N, {}, X + 125, Y, Grupo - 128, LinhaQuadroDeCinco, 7, false,
                TAlinhamento::Direita);
    }
  }
}

// One row of equal columns whose number comes from CelulasReforma. The edges are computed here and
// CelulasImpostosReforma places the cells between them.
void TfrlDANFeRLPaisagem::CriaImpostoReforma() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Titulo, "rlbImpostoReforma", 32);
  FImpostoReforma.Caixa = &B.Adiciona<Rel::TCaixa>("rliImpostoReforma", 0, 0, Direita, 31);
  TituloLateral(B, "rllTituloReforma1", "IBS, CBS", 1);
  TituloLateral(B, "rllTituloReforma2", "E IS", 10);
  Divisor(FImpostoReforma, B, "rliDivReforma0", Lateral, 0, 1);
  const double Passo = (Direita - Lateral) / CelulasReforma;
  double Xs[CelulasReforma + 1];
  for (int I = 0; I < CelulasReforma; ++I) Xs[I] = Lateral + I * Passo;
  // There is one edge more than there are cells. The last is set to Direita directly rather than
  // computed, so that rounding in the steps cannot keep the final cell off the box edge.
  Xs[CelulasReforma] = Direita;
  CelulasImpostosReforma(FImpostoReforma, B, Xs);
}

// Two rows of six amounts. The side column and the row line are registered first, then each loop
// adds its cells with the dividers between them.
void TfrlDANFeRLPaisagem::CriaImposto() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Titulo, "rlbImposto", 62);
  FImposto.Caixa = &B.Adiciona<Rel::TCaixa>("RLDraw29", 0, 0, Direita, 61);
  TituloLateral(B, "RLAngleLabel4", "CÁLCULO", 1);
  TituloLateral(B, "RLAngleLabel5", "DO IMPOSTO", 10);
  Divisor(FImposto, B, "rliDivImposto0", Lateral, 0, 2);
  FImposto.Divisores.push_back({&PoeLinha(B, Lateral, 0, Direita - Lateral), 1, 0});
  // Background for the total of the invoice, the last cell of the second row. It is added ahead of
  // the cells so that it lies behind their text, and its height of 0 is replaced in
  // AplicaAlturaLinha.
  PoeFundo(B, "RLLabel25", 790, 0, Direita - 791, 0);
  const char* Primeira[][2] = {{"BASE DE CÁLCULO DO ICMS", "rllBaseICMS"},
                               {"VALOR DO ICMS", "rllValorICMS"},
                               {"BASE CÁLC. ICMS SUBSTITUIÇÃO", "rllBaseICMSST"},
                               {"VALOR DO ICMS SUBSTITUIÇÃO", "rllValorICMSST"},
                               {"VALOR APROXIMADO DOS TRIBUTOS", "rllTotalTributos"},
                               {"VALOR TOTAL DOS PRODUTOS", "rllTotalProdutos"}};
  const double Xs[] = {Lateral, 182, 334, 486, 638, 789, Direita};
  for (int I = 0; I < 6; ++I) {
    Celula(FImposto, B, 0, Xs[I], Xs[I + 1] - Xs[I], Primeira[I][0], Primeira[I][1], TAlinhamento::Direita);
    // Skips the three letters rll of the value's name: rllBaseICMS becomes lblBaseICMS. It works
    // as long as the value names in this table keep a prefix of three characters.
    FImposto.Celulas.back().Titulo->Nome = std::string("lbl") + (Primeira[I][1] + 3);
    // Starts at 1, as the left edge of cell 0 is the side column line already named
    // rliDivImposto0. Numbers 1 to 5 therefore follow it without a clash.
    if (I > 0) Divisor(FImposto, B, "rliDivImposto" + std::to_string(I), Xs[I], 0, 1);
  }
  const char* Segunda[][2] = {{"VALOR DO FRETE", "rllValorFrete"},
                              {"VALOR DO SEGURO", "rllValorSeguro"},
                              {"DESCONTO", "rllDescontos"},
                              {"OUTRAS DESPESAS ACESSÓRIAS", "rllAcessorias"},
                              {"VALOR DO IPI", "rllValorIPI"},
                              {"VALOR TOTAL DA NOTA", "rllTotalNota"}};
  const double Xs2[] = {Lateral, 183, 335, 487, 639, 789, Direita};
  const char* Divisores2[] = {"RLDraw33", "RLDraw34", "RLDraw35", "RLDraw6", "RLDraw12"};
  for (int I = 0; I < 6; ++I) {
    Celula(FImposto, B, 1, Xs2[I], Xs2[I + 1] - Xs2[I], Segunda[I][0], Segunda[I][1], TAlinhamento::Direita);
    if (I > 0) Divisor(FImposto, B, Divisores2[I - 1], Xs2[I], 1, 1);
  }
}

// A grid of three rows, of which the third may grow: it lists the volumes, and AplicaAlturaLinha
// adds height for those after the first.
void TfrlDANFeRLPaisagem::CriaTransporte() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Titulo, "rlbTransp", 94);
  FTransp.Caixa = &B.Adiciona<Rel::TCaixa>("rliTransp", 0, 0, Direita, 92);
  TituloLateral(B, "RLAngleLabel6", "TRANSPORTADOR", 1);
  TituloLateral(B, "RLAngleLabel7", "VOL. TRANSP.", 10);
  Divisor(FTransp, B, "rliTransp6", Lateral, 0, 3);
  FTransp.Divisores.push_back({&PoeLinha(B, Lateral, 0, Direita - Lateral), 1, 0});
  FTransp.Divisores.push_back({&PoeLinha(B, Lateral, 0, Direita - Lateral), 2, 0});
  Divisor(FTransp, B, "RLDraw45", 350, 0, 1);
  Divisor(FTransp, B, "RLDraw46", 522, 0, 1);
  Divisor(FTransp, B, "RLDraw70", 522, 1, 1);
  Divisor(FTransp, B, "RLDraw47", 627, 0, 1);
  // This divider covers two rows and the next one three, because the UF cells of rows 0 and 1
  // share their edges and the 812 edge also continues into the volume row.
  Divisor(FTransp, B, "RLDraw49", 759, 0, 2);
  Divisor(FTransp, B, "rliTransp5", 812, 0, 3);
  const double Terceira[] = {152, 350, 522, 667};
  // Names the volume dividers rliTransp1 to rliTransp4; 5 and 6 are taken by the two full-height
  // lines above. Since they start in row 2, they are later stretched down to the bottom of the
  // box.
  for (int I = 0; I < 4; ++I) Divisor(FTransp, B, "rliTransp" + std::to_string(I + 1), Terceira[I], 2, 1);
  Celulas(FTransp, B, {
      {0, Lateral, 330, "NOME / RAZÃO SOCIAL", "rllTransNome", TAlinhamento::Esquerda},
      {0, 350, 172, "FRETE POR CONTA", "rllTransModFrete", TAlinhamento::Esquerda},
      {0, 522, 105, "CÓDIGO ANTT", "rllTransCodigoANTT", TAlinhamento::Esquerda},
      {0, 627, 132, "PLACA DO VEÍCULO", "rllTransPlaca", TAlinhamento::Esquerda},
      {0, 759, 53, "UF", "rllTransUFPlaca", TAlinhamento::Esquerda},
      {0, 812, 185, "CNPJ / CPF", "rllTransCNPJ", TAlinhamento::Esquerda},
      {1, Lateral, 502, "ENDEREÇO", "rllTransEndereco", TAlinhamento::Esquerda},
      {1, 522, 237, "MUNICÍPIO", "rllTransCidade", TAlinhamento::Esquerda},
      {1, 759, 53, "UF", "rllTransUF", TAlinhamento::Esquerda},
      {1, 812, 185, "INSCRIÇÃO ESTADUAL", "rllTransIE", TAlinhamento::Esquerda},
      {2, Lateral, 132, "QUANTIDADE", "rllTransQTDE", TAlinhamento::Direita},
      {2, 152, 198, "ESPÉCIE", "rllTransEspecie", TAlinhamento::Esquerda},
      {2, 350, 172, "MARCA", "rllTransMarca", TAlinhamento::Esquerda},
      {2, 522, 145, "NUMERAÇÃO", "rllTransNumeracao", TAlinhamento::Esquerda},
      {2, 667, 145, "PESO BRUTO", "rllTransPesoBruto", TAlinhamento::Direita},
      {2, 812, 185, "PESO LÍQUIDO", "rllTransPesoLiq", TAlinhamento::Direita},
  });
}

// The column limits here are repeated in the lines of CriaItens, so a column must be moved in
// both. The code, EAN and description columns get their final positions in AjustaLarguraColunas.
void TfrlDANFeRLPaisagem::CriaCabecalhoItens() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::CabecalhoColuna, "rlbCabecalhoItens", 35);
  PoeRotulo(B, "lblDadosDoProduto", "DADOS DO PRODUTO / SERVIÇOS", 0, 0, 400, 10, 6, true, TAlinhamento::Esquerda,
            TagTituloProdutos);
  PoeFundo(B, "rllCinza", 1, 12, Direita - 2, 22);
  B.Adiciona<Rel::TRotulo>("rllborda", 0, 11, Direita, 24).Bordas.Todas(true);
  // Takes the two limits of a column and keeps one unit free at either side. NCM between 364 and
  // 404 gives a label at 365 that is 38 wide, which does not touch the dividers.
  auto Legenda = [&](const std::string& Nome, const std::string& Texto, double De, double Ate, double Y) {
    return &PoeRotulo(B, Nome, Texto, De + 1, Y, Ate - De - 2, 7, 5, false, TAlinhamento::Centro, 10);
  };
  auto& Codigo = PoeRotulo(B, "rlmCodProd", {}, 1, 14, 54, 14, 5, false, TAlinhamento::Centro, 10);
  Codigo.QuebraLinha = true;
  Legenda("rllEAN", "EAN", 58, 128, 19);
  auto& Descricao = PoeRotulo(B, "rlmDescricaoProduto", {}, 132, 19, 200, 7, 5, false, TAlinhamento::Centro, 10);
  Descricao.QuebraLinha = true;
  // Topo tells the shape of a legend: 19 for a single line, 14 and 21 for the two halves of a
  // split one. The last three entries are a shared heading with two columns under it, parted by
  // the short line at 23.
  const struct {
    const char *Nome, *Texto;
    double De, Ate, Topo;
  } Legendas[] = {
      {"lblNCM", "NCM / SH", 364, 404, 19},
      {"lblCST1", "CST", 404, 426, 14},
      {"lblCST2", "", 404, 426, 21},
      {"lblCFOP", "CFOP", 426, 452, 19},
      {"lblUnidade", "UNID.", 452, 490, 19},
      {"lblQuantidade", "QUANTIDADE", 490, 544, 19},
      {"lblValorUnitarioSup", "VALOR", 544, 608, 14},
      {"lblValorUnitarioInf", "UNITÁRIO", 544, 608, 21},
      {"lblValorTotalSup", "VALOR", 608, 656, 14},
      {"lblValorTotal", "TOTAL", 608, 656, 21},
      {"lblPercValorDesc", "VALOR", 656, 704, 14},
      {"lblPercValorDesc1", "DESCONTO", 656, 704, 21},
      {"lblBaseICMSSup", "BASE", 704, 754, 14},
      {"lblBaseICMSInf", "CÁLC. ICMS", 704, 754, 21},
      {"lblValorICMSSup", "VALOR", 754, 799, 14},
      {"lblValorICMSInf", "I.C.M.S.", 754, 799, 21},
      {"lblBaseICMSSTSup", "BASE CALC", 799, 849, 14},
      {"lblBaseICMSSTInf", "ICMS S.T.", 799, 849, 21},
      {"lblValorICMSSTSup", "VALOR", 849, 894, 14},
      {"lblValorICMSSTInf", "ICMS S.T.", 849, 894, 21},
      {"lblValorIPISup", "VALOR", 894, 936, 14},
      {"lblValorIPIInf", "I.P.I.", 894, 936, 21},
      {"lblAliquotas", "ALÍQUOTAS", 936, Direita, 13},
      {"lblAliqICMS", "ICMS", 936, 967, 24},
      {"lblAliqIPI", "IPI", 967, Direita, 24},
  };
  for (const auto& L : Legendas) Legenda(L.Nome, L.Texto, L.De, L.Ate, L.Topo);
  PoeLinha(B, 936, 23, Direita - 936);
  const struct {
    const char* Nome;
    double X;
  } Divisores[] = {{"rlsProd", 56},        {"rlsProdEAN", 130},    {"rlsMcm", Produtos},   {"rlsDivProd3", 404},
                   {"rlsDivProd4", 426},   {"rlsDivProd5", 452},   {"rlsDivProd6", 490},   {"rlsDivProd7", 544},
                   {"rlsDivProd8", 608},   {"rlsDivProd14", 656},  {"rlsDivProd9", 704},   {"rlsDivProd10", 754},
                   {"rlsDivProd15", 799},  {"rlsDivProd16", 849},  {"rlsDivProd11", 894},  {"rlsDivProd12", 936}};
  for (const auto& D : Divisores) PoeVertical(B, D.Nome, D.X, 11, 24);
  PoeVertical(B, "rlsDivProd13", 967, 23, 12);
  // Page 1 gets the header in any case, even with no items. Later pages print it while TotalItens,
  // loaded with the number of items in PreparaLayout, is at least 1.
  B.AntesDeImprimir = [this](Rel::TBanda&, bool& Imprime) {
    Imprime = RLNFe.PaginaAtual() == 1 || TotalItens >= 1;
  };
}

// Creates one detail row per invoice item, and a second band for the item's additional text. The
// fields are filled anew by the hook before each row, so nothing of the invoice is read while
// building.
void TfrlDANFeRLPaisagem::CriaItens() {
  Rel::TSubDetalhe& Itens = RLNFe.AdicionaSubDetalhe("subItens");
  // The count is asked for through a function, so it reflects the invoice held when the report
  // runs and not when this object was built.
  Itens.Registros = [this] { return static_cast<int>(NFeImpressa.det.Quantidade()); };
  Rel::TBanda& B = Itens.AdicionaBanda(TTipoBanda::Detalhe, "rlbItens", 11);
  // The row shading comes in two halves meeting at Produtos. When the strip is hidden, the left
  // half is widened and the right half is moved, so together they still cover the whole row. They
  // are created first to lie behind the text.
  B.Adiciona<Rel::TRotulo>("FundoItem", 0, 0, Produtos, 11).Visivel = false;
  B.Adiciona<Rel::TRotulo>("FundoItem1", Produtos, 0, Direita - Produtos, 11).Visivel = false;
  auto Campo = [&](const std::string& Nome, double X, double L, TAlinhamento Alinhamento, bool Memo) {
    Rel::TRotulo& R = Memo ? PoeMemo(B, Nome, X, 0, L, 11, 6, Alinhamento)
                           : PoeRotulo(B, Nome, {}, X, 0, L, 11, 6, false, Alinhamento);
    // This tag keeps AplicaFontes away from the row fields, so their 6-point size holds whatever
    // font the user picks.
    R.Tag = TagItemPaisagem;
  };
  Campo("txtCodigo", 2, 54, TAlinhamento::Esquerda, true);
  Campo("txtEAN", 58, 70, TAlinhamento::Esquerda, false);
  Campo("rlmDescricao", 132, 208, TAlinhamento::Esquerda, true);
  const struct {
    const char* Nome;
    double X, L;
    TAlinhamento Alinhamento;
    bool Memo;
  } Campos[] = {
      {"txtNCM", 365, 38, TAlinhamento::Centro, true},
      {"txtCST", 405, 20, TAlinhamento::Centro, false},
      {"txtCFOP", 427, 24, TAlinhamento::Centro, false},
      {"txtUnidade", 453, 36, TAlinhamento::Centro, true},
      {"txtQuantidade", 492, 51, TAlinhamento::Direita, true},
      {"txtValorUnitario", 546, 62, TAlinhamento::Direita, true},
      {"txtValorTotal", 611, 43, TAlinhamento::Direita, false},
      {"txtValorDesconto", 657, 46, TAlinhamento::Direita, false},
      {"txtBaseICMS", 705, 48, TAlinhamento::Direita, false},
      {"txtValorICMS", 755, 43, TAlinhamento::Direita, false},
      {"txtBaseICMSST", 800, 48, TAlinhamento::Direita, false},
      {"txtValorICMSST", 850, 43, TAlinhamento::Direita, false},
      {"txtValorIPI", 895, 40, TAlinhamento::Direita, false},
      {"txtAliqICMS", 937, 29, TAlinhamento::Direita, false},
      {"txtAliqIPI", 968, 28, TAlinhamento::Direita, false},
  };
  for (const auto& C : Campos) Campo(C.Nome, C.X, C.L, C.Alinhamento, C.Memo);
  const struct {
    const char* Nome;
    double X;
  } Linhas[] = {{"LinhaItem", 0},             {"LinhaDescricao", 56},      {"LinhaProdEAN", 130},
                {"LinhaNCM", Produtos},       {"LinhaCST", 404},           {"LinhaCFOP", 426},
                {"LinhaUnidade", 452},        {"LinhaQuantidade", 490},    {"LinhaValorUnitario", 544},
                {"LinhaValorTotal", 608},     {"LinhaDesconto", 656},      {"LinhaBaseICMS", 704},
                {"LinhaValorICMS", 754},      {"LinhaBaseICMSST", 799},    {"LinhaValorICMSST", 849},
                {"LinhaValorIPI", 894},       {"LinhaAliqICMS", 936},      {"LinhaAliqIPI", 967},
                {"LinhaFinal", Direita}};
  for (const auto& L : Linhas) PoeVertical(B, L.Nome, L.X, 0, 11);
  auto& Fim = PoeLinha(B, 0, 11, Direita);
  Fim.Nome = "LinhaFimItens";
  // Tied to the bottom of the band, so that the closing line goes down with it if the row becomes
  // taller.
  Fim.AncoraBase = true;
  // ItemAtual must be set before the call, because rlbItensBeforePrint uses it to pick the item.
  // Itens is captured by reference and refers to the sub-detail added to the report, not to a
  // local copy.
  B.AntesDeImprimir = [this, &Itens](Rel::TBanda&, bool&) {
    ItemAtual = Itens.RegistroAtual();
    rlbItensBeforePrint();
  };
  B.DepoisDeImprimir = [this](Rel::TBanda&) { rlbItensAfterPrint(); };

  // Draws its own outer lines and bottom bar, since the lines of the item row end with that row.
  // The bar is tied to the bottom so that it follows the height of the text.
  Rel::TBanda& InfAd = Itens.AdicionaBanda(TTipoBanda::Detalhe, "RLBandInfAd", 14);
  PoeMemo(InfAd, "RLMemoInfAd", 2, 1, 993, 12, 6).Tag = TagItemPaisagem;
  PoeVertical(InfAd, {}, 0, 0, 14);
  PoeVertical(InfAd, "RLDrawFinal", Direita, 0, 14);
  auto& Barra = PoeLinha(InfAd, 0, 14, Direita);
  Barra.Nome = "RLDInfAdcBarra";
  Barra.AncoraBase = true;
}

// One row of four equal cells, each (997 - 20) / 4 = 244.25 wide. Like the pickup and delivery
// boxes it keeps rows of 30, so the title height is set once, here.
void TfrlDANFeRLPaisagem::CriaISSQN() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::RodapePagina, "rlbISSQN", 33);
  FISSQN.Caixa = &B.Adiciona<Rel::TCaixa>("RLDraw38", 0, 0, Direita, 31);
  TituloLateral(B, "RLAngleLabel8", "ISSQN", 5).Altura = 29;
  Divisor(FISSQN, B, {}, Lateral, 0, 1);
  const double Coluna = (Direita - Lateral) / 4;
  const struct {
    const char *Texto, *Nome;
    TAlinhamento Alinhamento;
  } Celulas[] = {{"INSCRIÇÃO MUNICIPAL", "rllISSQNInscricao", TAlinhamento::Esquerda},
                 {"VALOR TOTAL DOS SERVIÇOS", "rllISSQNValorServicos", TAlinhamento::Direita},
                 {"BASE DE CÁLCULO DO ISSQN", "rllISSQNBaseCalculo", TAlinhamento::Direita},
                 {"VALOR DO ISSQN", "rllISSQNValorISSQN", TAlinhamento::Direita}};
  for (int I = 0; I < 4; ++I) {
    const double X = Lateral + I * Coluna;
    if (I > 0) Divisor(FISSQN, B, {}, X, 0, 1);
    Celula(FISSQN, B, 0, X, Coluna, Celulas[I].Texto, Celulas[I].Nome, Celulas[I].Alinhamento);
  }
}

// The box takes 112 of the band's 124 units, leaving room under it for the user and system texts
// at 113. ExpandeDadosAdicionais may later enlarge the box.
void TfrlDANFeRLPaisagem::CriaDadosAdicionais() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::RodapePagina, "rlbDadosAdicionais", 124);
  B.Adiciona<Rel::TCaixa>("RLDraw50", 0, 0, Direita, 112);
  PoeVertical(B, "RLDraw5", Lateral, 0, 112);
  TituloLateral(B, "RLAngleLabel9", "DADOS", 1).Altura = 110;
  TituloLateral(B, "RLAngleLabel10", "ADICIONAIS", 10).Altura = 110;
  PoeVertical(B, "RLDraw51", 710, 0, 112);
  PoeLegenda(B, "RLLabel77", "INFORMAÇÕES COMPLEMENTARES", Lateral + 3, 2, 300);
  PoeLegenda(B, "RLLabel78", "RESERVADO AO FISCO", 713, 2, 200);
  // The decimal points in 713.0 and 280.0 matter: the entries of this braced list must have one
  // tuple type, and Lateral + 3 is a double.
  for (const auto& [Nome, X, L] : {std::tuple{"rlmDadosAdicionais", Lateral + 3, 683.0},
                                   std::tuple{"rlmDadosFisco", 713.0, 280.0}}) {
    auto& Memo = B.Adiciona<Rel::TMemo>(Nome, X, 11, L, 99);
    Memo.Fonte.Nome = "Times New Roman";
    Memo.Fonte.Tamanho = 7;
    Memo.Tag = TagComplementarPaisagem;
  }
  // Hidden, with the same left edge, width, font and tag as rlmDadosAdicionais, so a text breaks
  // into lines here as it does there. Change the two together, or their line breaks no longer
  // agree.
  auto& Auxiliar = PoeMemo(B, "rlmDadosAdicionaisAuxiliar", Lateral + 3, 11, 683, 10, 7);
  Auxiliar.Fonte.Nome = "Times New Roman";
  Auxiliar.Tag = TagComplementarPaisagem;
  Auxiliar.Visivel = false;
  auto& Homologacao = PoeRotulo(B, "rllHomologacao", {}, Lateral, 60, 690, 20, 14, true, TAlinhamento::Centro);
  Homologacao.Visivel = false;
  PoeRotulo(B, "rllUsuario", {}, 0, 113, 500, 10, 6);
  PoeRotulo(B, "rllSistema", {}, 500, 113, Direita - 500, 10, 6, false, TAlinhamento::Direita);
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) { rlbDadosAdicionaisBeforePrint(); };
}

// Preparation.

void TfrlDANFeRLPaisagem::PreparaLayout() {
  const TAparenciaDANFeRL& D = ComponenteDANFE;
  // Comes first because MontaCanhoto takes the height of the strip from the report's margins.
  TDFeReportFortes::ConfiguraMargens(RLNFe, D);
  Banda("rlbCanceladaDenegada").Visivel = false;
  CarregaImagens();
  MontaCanhoto();
  MostraSistemaEUsuario();
  MostraHomologacao();
  MontaSituacao(false, false);
  AjustaLarguraColunas();
  // The first eight numbers repeat positions and widths from CriaItens, from the width of the
  // quantity field (51) to the discount line (656). They have to follow when those columns are
  // changed.
  AjustaColunasDesconto({51, 544, 546, 62, 608, 611, 43, 656, 21, 19});
  PosicionaCanhoto();
  auto& MarcaDagua = Controle<Rel::TImagem>("rliMarcaDagua1");
  // Centres the picture with whole units: 499 - 327 / 2 = 499 - 163 = 336, where the design
  // position was 335.5.
  MarcaDagua.Esquerda = static_cast<int>(LarguraPaisagem) / 2 - static_cast<int>(MarcaDagua.Largura) / 2;
  OcultaFormularioContinuo();
  // The enlarged logo takes the place of the issuer's name and address, so both are hidden. From 8
  // it reaches 8 + 450 = 458, still inside the box of 465.
  if (D.ExpandeLogoMarca) {
    Rotulo("rlmEmitente").Visivel = false;
    Rotulo("rlmEndereco").Visivel = false;
    auto& Logo = Controle<Rel::TImagem>("rliLogo");
    Logo.Largura = 450;
    TDFeReportFortes::AplicaConfigExpandeLogo(Logo, D.ExpandeLogoMarcaConfig);
  }

  // Has to precede AplicaAlturaLinha, which copies the finished font of rllDestNome to the pickup
  // and delivery cells. The titles of the duplicata and payment boxes are also measured later with
  // the font chosen here.
  AplicaFontes();
  AplicaAlturaLinha();
  MontaDadosAdicionais();
  MontaIdentificacaoNota("SÉRIE " + std::to_string(NFeImpressa.ide.serie));
  MontaEmitente();
  MontaDestinatario();
  MontaLocalRetirada();
  MontaLocalEntrega();
  MontaImpostos(Lateral, 638, 152, 190);
  MontaImpostosReforma(Banda("rlbImpostoReforma"));
  MontaISSQN();
  MontaTransporte();
  MontaFaturaReal("RLBFaturaReal", "PAGAMENTO À VISTA");
  MontaDuplicatas();
  MontaQuadroPagamentos();
  // Decides FTotalLiquido, which rlbItensBeforePrint reads for each row. It must therefore run
  // before the first item is printed.
  AjustaCabecalhoItens();
  DivideDadosAdicionais();
  FechaContinuacao();
  TotalItens = static_cast<int>(NFeImpressa.det.Quantidade());
  ExpandeDadosAdicionais();
}

void TfrlDANFeRLPaisagem::MontaCanhoto() {
  // The printable height of the page. With the constructor's margins of 7 mm, landscape A4 gives
  // 210 - 14 = 196 mm, turned into report units.
  const double Altura =
      Rel::UnidadesDeMm(RLNFe.Papel.Altura - RLNFe.Margens.Superior - RLNFe.Margens.Inferior);
  // MontaResumo returns the X where the receipt text ends. The lines and the two signature labels
  // are placed from it, so that a wider text pushes them to the right.
  const double Linha = MontaResumo();
  Controle<Rel::TCaixa>("rliCanhoto").Altura = Altura;
  auto& Vertical = Controle<Rel::TLinha>("rliCanhoto1");
  Vertical.Esquerda = Linha;
  Vertical.Altura = Altura - TopoRecebedor;
  auto& Corte = Controle<Rel::TLinha>("rliCanhoto2");
  Corte.Esquerda = Linha;
  Corte.Largura = LarguraCanhoto - Linha;
  // Parts the signature above from the date below. The labels keep 2 units away from it: the
  // signature label ends at Altura - 122 and the date label begins at Altura - 118.
  Corte.Topo = Altura - DataRecebimento;
  for (const char* Nome : {"rllNFe", "rllNumNF0", "rllSERIE0"}) {
    auto& R = Rotulo(Nome);
    R.Topo = 2;
    R.Altura = TopoRecebedor - 4;
  }
  for (const char* Nome : {"rllRecebemosDe", "rllResumo"}) {
    auto& R = Rotulo(Nome);
    R.Topo = TopoRecebedor + 2;
    R.Altura = Altura - TopoRecebedor - 4;
  }
  auto& Identificacao = Rotulo("rllIdentificacao");
  Identificacao.Esquerda = Linha + 3;
  Identificacao.Topo = TopoRecebedor + 2;
  Identificacao.Altura = Altura - DataRecebimento - TopoRecebedor - 4;
  auto& Data = Rotulo("rllDataRecebimento");
  Data.Esquerda = Linha + 3;
  Data.Topo = Altura - DataRecebimento + 2;
  Data.Altura = DataRecebimento - 4;
  Controle<Rel::TLinha>("rliDivisao").Altura = Altura;
}

// The landscape page has its strip at a side, so the footer option is mapped to the right and the
// others to the left. The loop changes the strip and the gap alike, which keeps the cut line next
// to the strip.
void TfrlDANFeRLPaisagem::PosicionaCanhoto() {
  const Rel::TLado Lado = ComponenteDANFE.PosCanhoto == prRodape ? Rel::TLado::Direita : Rel::TLado::Esquerda;
  for (const auto& L : RLNFe.Laterais()) L->Lado = Lado;
}

// Lays out the left part of the table from the configured code width, from left to right: code,
// EAN if shown, then the description with what remains up to the NCM line. Header and rows go
// through the same steps with their own controls.
void TfrlDANFeRLPaisagem::AjustaLarguraColunas() {
  const TAparenciaDANFeRL& D = ComponenteDANFE;
  const int LarguraCodigo = D.LarguraCodProd;
  Rotulo("txtCodigo").Largura = Rotulo("rlmCodProd").Largura = LarguraCodigo;
  auto& Divisor = Controle<Rel::TLinha>("rlsProd");
  auto& LinhaDescricao = Controle<Rel::TLinha>("LinhaDescricao");
  // Two units after the code width, since the row's field starts at 2: a width of 54 puts the line
  // at 56, as in the design.
  Divisor.Esquerda = LinhaDescricao.Esquerda = LarguraCodigo + 2;
  const bool EAN = D.ExibeEAN();
  auto& TituloEAN = Rotulo("rllEAN");
  auto& CampoEAN = Rotulo("txtEAN");
  auto& DivisorEAN = Controle<Rel::TLinha>("rlsProdEAN");
  auto& LinhaEAN = Controle<Rel::TLinha>("LinhaProdEAN");
  TituloEAN.Visivel = CampoEAN.Visivel = DivisorEAN.Visivel = LinhaEAN.Visivel = EAN;
  // These point to the line left of the description, one for the header and one for the rows.
  // Without EAN it is the line after the code, so the description takes over the hidden column's
  // space.
  const Rel::TLinha* AntesDescricao = &Divisor;
  const Rel::TLinha* AntesMemo = &LinhaDescricao;
  if (EAN) {
    TituloEAN.Esquerda = Divisor.Esquerda + 2;
    CampoEAN.Esquerda = LinhaDescricao.Esquerda + 2;
    DivisorEAN.Esquerda = TituloEAN.Esquerda + TituloEAN.Largura + 2;
    LinhaEAN.Esquerda = CampoEAN.Esquerda + CampoEAN.Largura + 2;
    AntesDescricao = &DivisorEAN;
    AntesMemo = &LinhaEAN;
  }
  auto& TituloDescricao = Rotulo("rlmDescricaoProduto");
  TituloDescricao.Esquerda = AntesDescricao->Esquerda + 2;
  TituloDescricao.Largura = Controle<Rel::TLinha>("rlsMcm").Esquerda - AntesDescricao->Esquerda - 24;
  auto& Descricao = Rotulo("rlmDescricao");
  Descricao.Esquerda = AntesMemo->Esquerda + 2;
  // Starts 2 units after the line and stops 22 before the NCM line. With the line at 130 the field
  // begins at 132, is 364 - 130 - 24 = 210 wide and ends at 342.
  Descricao.Largura = Controle<Rel::TLinha>("LinhaNCM").Esquerda - AntesMemo->Esquerda - 24;
  TextosCabecalhoCodigo(14, 14, 14, 19);

  const int Base = D.Fonte.Nome == nfCourierNew ? 10 : 11;
  // The configured spacing counts once it exceeds the base height by more than 2. With Arial the
  // base is 11, so 13 still gives a row of 11 and 14 gives one of 14.
  const double Altura = D.EspacoEntreProdutos > Base + 2 ? D.EspacoEntreProdutos : Base;
  Rel::TBanda& Itens = Banda("rlbItens");
  Itens.Altura = Altura;
  // Fits the row's contents to the new height: vertical lines are stretched, the horizontal one
  // goes to the bottom, and the fields and shading fill the row from the top.
  for (const auto& O : Itens.Objetos()) {
    if (auto* L = dynamic_cast<Rel::TLinha*>(O.get())) {
      if (L->Orientacao == Rel::TOrientacaoLinha::Vertical)
        L->Altura = Altura;
      else
        L->Topo = Altura;
    } else {
      O->Topo = 0;
      O->Altura = Altura;
    }
  }
}

// The address begins under the name, with an overlap of 2, and ends 5 units above the bottom of
// the box. With the design sizes that is 12 + 26 - 2 = 36 for the top and 112 - 36 = 76 for the
// height.
void TfrlDANFeRLPaisagem::MontaEmitente() {
  MontaTextosEmitente();
  const auto& Nome = Rotulo("rlmEmitente");
  auto& Memo = Rotulo("rlmEndereco");
  const auto& Caixa = Controle<Rel::TCaixa>("rliEmitente");
  Memo.Topo = Nome.Topo + Nome.Altura - 2;
  Memo.Altura = Caixa.Topo + Caixa.Altura - 5 - Memo.Topo;
}

void TfrlDANFeRLPaisagem::MontaLocalRetirada() {
  MontaLocal(NFeImpressa.retirada, "rlbQuandoRetirada", "rllRetirada");
}

void TfrlDANFeRLPaisagem::MontaLocalEntrega() { MontaLocal(NFeImpressa.entrega, "rlbQuandoEntrega", "rllEntrega"); }

// Copies the font of a recipient value, and so works properly after AplicaFontes has settled it.
// The labels are found by prefix plus CamposLocal, the names CriaLocal gave them.
void TfrlDANFeRLPaisagem::CopiaFonteRetirada() {
  for (const char* Campo : CamposLocal) Rotulo(std::string("rllRetirada") + Campo).Fonte = Rotulo("rllDestNome").Fonte;
}

void TfrlDANFeRLPaisagem::CopiaFonteEntrega() {
  for (const char* Campo : CamposLocal) Rotulo(std::string("rllEntrega") + Campo).Fonte = Rotulo("rllDestNome").Fonte;
}

// Turns the configured row height into box, divider, title and band heights. A box is resized
// before PosicionaQuadro and before its side titles, because these depend on the new size. With a
// row height of 30 the results agree with the design values.
void TfrlDANFeRLPaisagem::AplicaAlturaLinha() {
  const double A = ComponenteDANFE.AltLinhaComun;
  auto Base = [](const TQuadro& Q) { return Q.Caixa->Topo + Q.Caixa->Altura; };
  // Dividers of one row are a high; those of more rows keep a + 1.
  auto UmaLinha = [A](const TQuadro& Q) {
    for (const TDivisor& D : Q.Divisores)
      if (D.Linhas == 1) D.Linha->Altura = A;
  };

  const auto& Emitente = Controle<Rel::TCaixa>("rliEmitente");
  FEmitente.Caixa->Topo = Emitente.Topo + Emitente.Altura + 1;
  FEmitente.Caixa->Altura = 2 * A + 1;
  PosicionaQuadro(FEmitente, A);
  // The two boxes plus one unit between them and one below: with rows of 30 it is 61 + 117 + 2 =
  // 180.
  Banda("rlbEmitente").Altura = FEmitente.Caixa->Altura + Emitente.Altura + 2;

  FDestinatario.Caixa->Altura = 3 * A + 1;
  PosicionaQuadro(FDestinatario, A);
  UmaLinha(FDestinatario);
  AjustaTituloLateral(Rotulo("RLAngleLabel1"), *FDestinatario.Caixa, 3);
  AjustaTituloLateral(Rotulo("RLAngleLabel2"), *FDestinatario.Caixa, 3);
  Banda("rlbDestinatario").Altura = FDestinatario.Caixa->Altura + 2;
  CopiaFonteRetirada();
  CopiaFonteEntrega();

  auto& Fatura = Controle<Rel::TCaixa>("RLDrawFaturareal");
  Fatura.Altura = Controle<Rel::TLinha>("RLDraw8").Altura = A + 4;
  const auto& Legendas = Controle<Rel::TLinha>("RLDraw27");
  auto& Cinza = Rotulo("RLLabel5");
  Cinza.Topo = Fatura.Topo + 1;
  Cinza.Altura = Legendas.Topo - Cinza.Topo;
  for (const char* Nome : {"RlbDadoPagamento", "RlbDadoNumero", "RlbDadoValorOriginal", "RlbDadoValorDesconto",
                           "RlbDadoValorLiquido"}) {
    auto& Valor = Rotulo(Nome);
    // Values stand at the bottom of the box but may not rise over the legend line at 10. With
    // values 14 high, rows of 30 give 34 - 14 = 20; rows of 20 would give 10, so 11 is taken.
    Valor.Topo = std::max(Fatura.Topo + Fatura.Altura - Valor.Altura, Legendas.Topo + 1);
  }
  AjustaTituloLateral(Rotulo("RLAngleLabel3"), Fatura, 3);
  Banda("RLBFaturaReal").Altura = Fatura.Topo + Fatura.Altura + 2;

  FImposto.Caixa->Altura = 2 * A + 1;
  PosicionaQuadro(FImposto, A);
  UmaLinha(FImposto);
  auto& Total = Rotulo("RLLabel25");
  // Covers the second row without painting over its lines: with rows of 30 it begins at 31, is 29
  // high and ends at 60, one unit before the bottom line at 61.
  Total.Topo = FImposto.Caixa->Topo + A + 1;
  Total.Altura = A - 1;
  AjustaTituloLateral(Rotulo("RLAngleLabel4"), *FImposto.Caixa, 3);
  AjustaTituloLateral(Rotulo("RLAngleLabel5"), *FImposto.Caixa, 3);
  Banda("rlbImposto").Altura = 2 * A + 2;

  FImpostoReforma.Caixa->Altura = A + 1;
  PosicionaQuadro(FImpostoReforma, A);
  UmaLinha(FImpostoReforma);
  AjustaTituloLateral(Rotulo("rllTituloReforma1"), *FImpostoReforma.Caixa, 3);
  AjustaTituloLateral(Rotulo("rllTituloReforma2"), *FImpostoReforma.Caixa, 3);
  Banda("rlbImpostoReforma").Altura = A + 2;

  const size_t Volumes = NFeImpressa.transp.vol.Quantidade();
  // Room for one more text line per volume after the first: three volumes add twice the height of
  // the quantity label. The test also protects the subtraction, which would wrap around with an
  // unsigned count of 0.
  FTransp.Caixa->Altura = 3 * A + 2 + (Volumes > 1 ? (Volumes - 1) * Rotulo("rllTransQTDE").Altura : 0);
  PosicionaQuadro(FTransp, A);
  for (const TDivisor& D : FTransp.Divisores) {
    if (D.Linhas == 0) continue;
    // Dividers that reach the volume row run to the bottom of the box, which may be lower than
    // three plain rows. The others cover exactly their rows. The tops used here were set by
    // PosicionaQuadro just before.
    if (D.De == 2 || D.Linhas == 3)
      D.Linha->Altura = Base(FTransp) - D.Linha->Topo;
    else
      D.Linha->Altura = D.Linhas * A;
  }
  AjustaTituloLateral(Rotulo("RLAngleLabel6"), *FTransp.Caixa, 3);
  AjustaTituloLateral(Rotulo("RLAngleLabel7"), *FTransp.Caixa, 3);
  Banda("rlbTransp").Altura = FTransp.Caixa->Altura + 2;

  // These three keep rows of 30, in line with the fixed box and title heights they were created
  // with.
  for (TQuadro* Q : {&FRetirada, &FEntrega, &FISSQN}) PosicionaQuadro(*Q, 30);
}

// Duplicatas and payments.

void TfrlDANFeRLPaisagem::CalculaAlturaQuadro(int Celulas, double& AlturaQuadro, double& AlturaBanda) {
  // Rounds up to full rows of five: 5 entries give one row and 27, 6 give two rows and 27 + 12 =
  // 39, with the band one unit higher. No entries would give 15, but both boxes hide their band
  // when their list is empty.
  const int Linhas = (Celulas + 4) / 5;
  AlturaQuadro = Linhas == 1 ? 27 : 27 + LinhaQuadroDeCinco * (Linhas - 1);
  AlturaBanda = AlturaQuadro + 1;
}

void TfrlDANFeRLPaisagem::MontaDuplicatas() {
  Banda("rlbFatura").Visivel = NFeImpressa.cobr.dup.Quantidade() > 0;
  // Clears the labels numbered from 1 to the maximum before filling, so that positions beyond the
  // last duplicata stay blank. The filling call then returns how many entries decide the height.
  LimpaRotulos(1, MaximoDuplicatas, {"rllFatNum", "rllFatData", "rllFatValor"});
  DimensionaQuadroDeCinco(PreencheDuplicatas(MaximoDuplicatas), "rlbFatura", "rliFatura",
                          {"rliFatura1", "rliFatura2", "rliFatura3", "rliFatura4", "rliFatura5"}, "rllFatura",
                          "DUPLICATA", "DUPL");
}

void TfrlDANFeRLPaisagem::MontaQuadroPagamentos() {
  // Needs both the option for a payment box and at least one payment. The preparation below runs
  // even when the band is hidden.
  Banda("rlbPagamentoReal").Visivel =
      ComponenteDANFE.ExibeCampoDePagamento == eipQuadro && NFeImpressa.pag.Quantidade() > 0;
  LimpaRotulos(0, MaximoPagamentos - 1, {"RLPagDescricao", "RLPagValor", "VAZIO"});
  DimensionaQuadroDeCinco(PreenchePagamentos(MaximoPagamentos), "rlbPagamentoReal", "rliPagamentoReal",
                          {"rliPagamentoReal0", "rliPagamentoReal1", "rliPagamentoReal2", "rliPagamentoReal3",
                           "rliPagamentoReal4"},
                          "rllPagamento", "PAGAMENTO", "PAGT");
}

void TfrlDANFeRLPaisagem::DimensionaQuadroDeCinco(int Celulas, const std::string& NomeBanda,
                                                  const std::string& NomeCaixa,
                                                  const std::vector<std::string>& Divisores,
                                                  const std::string& NomeTitulo, const std::string& Texto,
                                                  const std::string& Curto) {
  Rel::TBanda& B = Banda(NomeBanda);
  auto& Caixa = Controle<Rel::TCaixa>(NomeCaixa);
  // Writes straight into the heights of box and band, which are passed by reference. The dividers
  // and the centred title that follow rely on these new values.
  CalculaAlturaQuadro(Celulas, Caixa.Altura, B.Altura);
  AlinhaDivisores(Caixa, Divisores);
  auto& Titulo = Rotulo(NomeTitulo);
  // Fewer than 6 entries means a single row, 27 units high, which has room for the abbreviated
  // title; from two rows on the full word is used.
  Titulo.Texto = Celulas < 6 ? Curto : Texto;
  // The title is turned, so the measured width of its text becomes the height of the label. It is
  // then centred with whole numbers: a band of 28 and a title of 21 leave 7, which gives a top of
  // 3.
  Titulo.Altura = static_cast<int>(Rel::MedeTexto(Titulo.Fonte, Titulo.Texto).Largura) + 2;
  Titulo.Topo = static_cast<int>(B.Altura - Titulo.Altura) / 2;
}

// Fonts.

void TfrlDANFeRLPaisagem::AplicaFontes() {
  const TFonte& F = ComponenteDANFE.Fonte;
  // Holds through the pass below, as the tag of this memo matches none of the cases there that
  // change a size.
  Rotulo("rlmEmitente").Fonte.Tamanho = F.TamanhoFonteRazaoSocial;
  const int TamanhoValor = F.TamanhoFonteDemaisCampos + 1;
  const std::string Familia = F.Nome == nfCourierNew ? "Courier New" : F.Nome == nfArial ? "Arial" : "Times New Roman";
  auto Aplica = [&](Rel::TRotulo& R, bool Fatura) {
    const bool Valor = R.Tag == TagEndereco || R.Tag == TagValor;
    // Value cells take the configured size plus one. In the duplicata band, labels with other tags
    // are brought down to that size if they are larger, but smaller ones are not enlarged.
    if (Valor || (Fatura && R.Fonte.Tamanho > TamanhoValor)) {
      R.Fonte.Negrito = F.Negrito;
      R.Fonte.Tamanho = TamanhoValor;
    }
    if (R.Tag == TagComplementarPaisagem) R.Fonte.Tamanho = F.TamanhoFonteInformacoesComplementares;
    R.Fonte.Nome = Familia;
    // Courier New is a wide face, so untagged captions lose a point with it. With the other fonts
    // the point is taken from the address tag instead.
    if (F.Nome == nfCourierNew ? R.Tag == 0 : R.Tag == TagEndereco) R.Fonte.Tamanho -= 1;
    if (Valor && R.Alinhamento == TAlinhamento::Esquerda) R.Largura -= ReducaoLarguraPdf;
  };
  // The row fields keep their design font.
  RLNFe.ParaCadaBanda([&](Rel::TBanda& B) {
    // Memos are reached too, since they are labels by type. Lines, boxes and pictures fail the
    // cast and are passed over.
    for (const auto& O : B.Objetos())
      if (auto* R = dynamic_cast<Rel::TRotulo*>(O.get()); R && R->Tag != TagItemPaisagem)
        Aplica(*R, B.Nome == "rlbFatura");
  });
  for (const auto& L : RLNFe.Laterais())
    for (const auto& O : L->Objetos())
      if (auto* R = dynamic_cast<Rel::TRotulo*>(O.get())) Aplica(*R, false);
  if (F.Nome == nfCourierNew) {
    auto& Numero = Rotulo("rllNumNF1");
    Numero.Fonte.Tamanho -= 2;
    Numero.Topo += 1;
  }
  // Stands after the pass over the bands, which has already given the address the size of a value.
  // The option wins if it is above 0, otherwise 7 points are used.
  Rotulo("rlmEndereco").Fonte.Tamanho = F.TamanhoFonteEndereco > 0 ? F.TamanhoFonteEndereco : 7;
}

// Product table.

void TfrlDANFeRLPaisagem::AjustaCabecalhoItens() {
  // The shared adjustments run first, so the texts and sizes set below are the ones that remain.
  TfrlDANFeRL::AjustaCabecalhoItens();
  const bool Simples = NFeImpressa.emit.CRT == rtSimplesNacional;
  // Issuers under Simples Nacional use CSOSN codes in place of CST, and the legend of this 22-unit
  // column is set smaller for them.
  Rotulo("lblCST1").Fonte.Tamanho = Rotulo("lblCST2").Fonte.Tamanho = Simples ? 4 : 5;
  const TAparenciaDANFeRL& D = ComponenteDANFE;
  Rotulo("lblPercValorDesc").Texto = D.ImprimeDescPorPercentual ? "PERC.(%)" : "VALOR";
  // A percentage is no amount to take from the total: that printout shows
  // the totals, and the printer keeps its setting for the next ones.
  FTotalLiquido = D.ImprimeTotalLiquido && !D.ImprimeDescPorPercentual;
  // The total column then carries the discount and the discount column the net amount. The upper
  // halves of both legends read VALOR, since a percentage printout has been excluded just above.
  if (FTotalLiquido) {
    Rotulo("lblValorTotal").Texto = "DESCONTO";
    Rotulo("lblPercValorDesc1").Texto = "LÍQUIDO";
  }
}

// Runs before each item row. PreencheItem goes first with the shared fields; what follows adds or
// replaces the columns specific to this layout.
void TfrlDANFeRLPaisagem::rlbItensBeforePrint() {
  PreencheItem();
  const TDetCollectionItem& Det = NFeImpressa.det.PegaItem(static_cast<size_t>(ItemAtual));
  const TProd& Prod = Det.prod;
  const TICMS& Icms = Det.imposto.ICMS;
  const TAparenciaDANFeRL& D = ComponenteDANFE;
  Rotulo("txtCodigo").Texto = Prod.cProd;
  Rotulo("txtEAN").Texto = Prod.cEAN;
  // The origin digit goes in front of the tax code: origin 0 with CST 60 prints as 060. The tax
  // regime is passed along to choose between CSOSN and CST.
  Rotulo("txtCST").Texto =
      ConverteOrigemMercadoriaEmTexto(Icms.orig) + D.MontaCstCsosn(NFeImpressa.emit.CRT, Icms.CSOSN, Icms.CST);
  const TDecimal Desconto = D.CalculaDescontoItem(Prod.vDesc, Prod.vUnCom, Prod.qCom);
  auto& Total = Rotulo("txtValorTotal");
  auto& ValorDesconto = Rotulo("txtValorDesconto");
  // For a product value of 100.00 and a discount of 10.00 the two columns show 10.00 and 90.00.
  // Without the net option they show 100.00 and 10.00, matching the legends set in
  // AjustaCabecalhoItens.
  if (FTotalLiquido) {
    Total.Texto = DuasCasas(Desconto);
    ValorDesconto.Texto = DuasCasas(TDecimal::DeCurrency(Prod.vProd) - Desconto);
  } else {
    Total.Texto = DuasCasas(Real(Prod.vProd));
    ValorDesconto.Texto = DuasCasas(Desconto);
  }
  Rotulo("txtBaseICMSST").Texto = DuasCasas(Real(Icms.vBCST));
  Rotulo("txtValorICMSST").Texto = DuasCasas(Real(Icms.vICMSST));
}

void TfrlDANFeRLPaisagem::rlbItensAfterPrint() {
  auto& Fundo = Rotulo("FundoItem");
  auto& Fundo1 = Rotulo("FundoItem1");
  Fundo.CorFundo = Fundo1.CorFundo = CorFundoItem;
  // Works on the next row, as the current one is already printed. The shading starts hidden, so
  // the first row is plain, the second coloured and the third plain again; with the option off it
  // stays hidden.
  Fundo.Visivel = !Fundo.Visivel && ComponenteDANFE.AlternaCoresProdutos;
  Fundo1.Visivel = Fundo.Visivel;
}

// Complementary information.

void TfrlDANFeRLPaisagem::ExpandeDadosAdicionais() {
  // The base method reports whether the box was enlarged. If not, the divider and side titles
  // still fit and are left as designed.
  if (!TfrlDANFeRL::ExpandeDadosAdicionais(2)) return;
  const auto& Caixa = Controle<Rel::TCaixa>("RLDraw50");
  Controle<Rel::TLinha>("RLDraw5").Altura = Caixa.Altura;
  for (const auto& [Nome, Texto] : {std::pair{"RLAngleLabel9", "DADOS"}, std::pair{"RLAngleLabel10", "ADIC."}}) {
    auto& R = Rotulo(Nome);
    R.Texto = Texto;
    R.Alinhamento = TAlinhamento::Centro;
    // Two units are kept free at the top and, with the height reduced by 4, also at the bottom of
    // the enlarged box.
    R.Topo = Caixa.Topo + 2;
    R.Altura = Caixa.Altura - 4;
  }
}

// Pages.

void TfrlDANFeRLPaisagem::rlbEmitenteBeforePrint() {
  // Called for the page header. From page 2 on, the header of the product table is put back to its
  // design height of 35 and no longer sizes itself to its contents.
  PaginasSeguintes();
  if (RLNFe.PaginaAtual() > 1) {
    Rel::TBanda& Cabecalho = Banda("rlbCabecalhoItens");
    Cabecalho.Altura = 35;
    Cabecalho.AutoTamanho = false;
  }
}

// Once the first page with the strip reaches this footer, the strip is dropped and the pages after
// it get a wider product table. The changes are made to the controls themselves, so they last for
// the rest of the run.
void TfrlDANFeRLPaisagem::rlbDadosAdicionaisBeforePrint() {
  auto& Canhoto = Controle<Rel::TLateral>("pnlCanhoto");
  auto& Divisao = Controle<Rel::TLateral>("pnlDivisao");
  // Also keeps the shifts below from being repeated: they add to the current positions, and a
  // second pass would push the columns out by another W.
  if (!Canhoto.Visivel) return;
  // The width set free: 57 + 16 = 73. Items that stay centred in a widened area move by half of
  // it, 73 / 2 = 36 in whole numbers.
  const double W = Canhoto.Largura + Divisao.Largura;
  const double Meio = static_cast<int>(W) / 2;
  Canhoto.Visivel = Divisao.Visivel = false;
  // The columns right of the description move; what spans the table grows.
  for (const char* Nome : {"rlbCabecalhoItens", "rlbItens"})
    for (const auto& O : Banda(Nome).Objetos()) {
      // The half unit absorbs rounding in the fractional coordinates. NCM at 365 moves to 438,
      // while the shading from 0 to 364 crosses the limit and grows to 437.
      if (O->Esquerda >= Produtos - 0.5)
        O->Esquerda += W;
      else if (O->Esquerda + O->Largura > Produtos - 0.5)
        O->Largura += W;
    }
  // The loop above does not widen the description and its heading, which end before 363.5, so they
  // are named here. The others belong to bands the loop does not visit.
  for (const char* Nome : {"rliChave", "rliChave2", "rliChave3", "rliNatOpe", "rliNatOpe1", "LinhaDCSuperior",
                           "LinhaDCInferior", "rlmDescricaoProduto", "rlmDescricao", "RLMemoInfAd", "RLDInfAdcBarra"})
    Controle<Rel::TObjeto>(Nome).Largura += W;
  // Centred notes and the barcode keep their width and move by half, which keeps them in the
  // middle of the widened box.
  for (const char* Nome : {"rllDadosVariaveis1a", "rllDadosVariaveis1b", "rlbCodigoBarras", "rllXmotivo"})
    Controle<Rel::TObjeto>(Nome).Esquerda += Meio;
  for (const char* Nome : {"LinhaDCDireita", "RLDrawFinal"}) Controle<Rel::TObjeto>(Nome).Esquerda += W;
}
