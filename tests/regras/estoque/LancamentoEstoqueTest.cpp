/*
 * Pins how a stock movement is traced back to the document that caused it, and how its quantity is
 * spread over lots. A movement carries one key per possible origin plus the keys of the documents;
 * separate rules read them for the text, the document to open, the reprocessing and the serial
 * rows, each with its own order of precedence. The origins are tried one at a time, then in
 * competing pairs. The lot tests cover the quantity suggested for a chosen lot and the check of a
 * typed one.
 */
#include "regras/estoque/LancamentoEstoque.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

// One origin key set (Campo names it) on an otherwise manual movement, with
// every document key filled.
TOrigensLancamento Com(int TOrigensLancamento::*Campo) {
  // Each document key has its own value, so a rule that reads the wrong one shows up in the
  // result. Designated initializers must keep the order in which the members are declared.
  TOrigensLancamento O{.PkNotaEntrada = 101,
                       .PkNotaSaida = 102,
                       .PkDevolucaoVenda = 103,
                       .PkRequisicao = 104,
                       .PkOrdemProducao = 0,
                       .PkCupomFiscal = 106,
                       .PkPedidoManutencao = 107};
  // 7 differs from all the document keys, which tells a result taken from the origin key from one
  // taken from the document.
  O.*Campo = 7;
  // The production order key is filled just for the two origins that belong to an order.
  if (Campo == &TOrigensLancamento::InsumosConsumidos || Campo == &TOrigensLancamento::ApontamentoProducao)
    O.PkOrdemProducao = 105;
  return O;
}

// One row holds what every rule must answer for a single origin. Where a rule gives nothing the
// text is empty and not null, because the test reads its first character.
struct TCasoOrigem {
  const char* Nome;
  // A pointer to member lets the row choose which key is set, so one loop serves all origins.
  int TOrigensLancamento::*Campo;
  const char* Texto;
  bool Gerado;
  TAberturaOrigem Abertura;
  const char* Provedor;  // empty: not reprocessed
  int PkReprocessado;
  const char* ColunaSerie;  // empty: none
};

// The valuation counts as an origin and can be opened, but not as generated. The valuation and the
// batch open by their own key, 7, and the others by a document key; the position of the key
// differs too, as the sales return passes it second, after a 0. Consumed inputs and production
// postings share the order 105 and differ in text and serial column.
const TCasoOrigem CasosOrigem[] = {
    {"entrada",
     &TOrigensLancamento::ItensNotaEntrada,
     "Nota Fiscal de Entrada",
     true,
     {"AbreCadNotaFiscalEntrada", {101}},
     "dspReprocessaNFEntrada",
     101,
     "FK_ItensNotaEntrada"},
    {"valorizacao",
     &TOrigensLancamento::ValorizacaoEstoque,
     "Valorização de Estoque",
     false,
     {"AbreCadValorizacaoEstoque", {7}},
     "",
     0,
     ""},
    {"saida",
     &TOrigensLancamento::ItensNotaFiscalSaida,
     "Nota Fiscal de Saída",
     true,
     {"AbreCadNotaFiscalSaida", {102, 0, 0}},
     "dspReprocessaNFSaida",
     102,
     "FK_ItensNotaFiscalSaida"},
    {"requisicao", &TOrigensLancamento::ItensRequisicao, "Requisição", true, {"AbreCadRequisicao", {104}}, "", 0, ""},
    {"devolucao",
     &TOrigensLancamento::ItensDevolucaoVenda,
     "Devolução de Venda",
     true,
     {"AbreCadDevolucaoVenda", {0, 103}},
     "",
     0,
     ""},
    {"lote",
     &TOrigensLancamento::LoteLancamentoEstoque,
     "Lançamento de Estoque em Lote",
     true,
     {"AbreCadLctoEstoqueLote", {7, 0, 0, 0}},
     "dspReprocessaLctoLote",
     7,
     ""},
    {"insumo",
     &TOrigensLancamento::InsumosConsumidos,
     "Insumos da Ordem de Produção",
     true,
     {"AbreCadOrdemProducao", {105}},
     "",
     0,
     "FK_InsumosConsumidos"},
    {"apontamento",
     &TOrigensLancamento::ApontamentoProducao,
     "Apontamento da Produção",
     true,
     {"AbreCadOrdemProducao", {105}},
     "",
     0,
     "FK_ApontamentoProducao"},
    {"cupom",
     &TOrigensLancamento::ItensCupomFiscal,
     "Cupom Fiscal",
     true,
     {"AbreConCupomFiscal", {106}},
     "dspReprocessaCupomFiscal",
     106,
     ""},
    {"manutencao",
     &TOrigensLancamento::ItensPedidoManutencao,
     "Pedido de Manutenção",
     true,
     {"AbreCadPedidoManutencao", {107}},
     "",
     0,
     "FK_ItensPedidoManutencao"},
};

// Each origin alone: its text, whether it counts as generated, the document
// it opens, its reprocessing and the serial rows' column.
TEST(LancamentoEstoque, CadaOrigemSozinha) {
  for (const TCasoOrigem& C : CasosOrigem) {
    SCOPED_TRACE(C.Nome);
    const TOrigensLancamento O = Com(C.Campo);
    EXPECT_EQ(TextoOrigem(O), C.Texto);
    EXPECT_EQ(LancamentoGerado(O), C.Gerado);
    EXPECT_TRUE(TemOrigem(O));
    EXPECT_EQ(AberturaOrigem(O), C.Abertura);
    // The presence of a result is checked in both directions, so an origin that starts or stops
    // being reprocessed fails here even when its other answers stay right.
    const auto R = ReprocessamentoDaOrigem(O);
    EXPECT_EQ(R.has_value(), *C.Provedor != 0);
    if (R) {
      EXPECT_EQ(*R, (TReprocessamentoOrigem{C.Provedor, C.PkReprocessado}));
    }
    // Serial rows point at the item, so the key expected with the column is 7 and not that of the
    // document.
    const auto S = OrigemNumerosSerie(O);
    EXPECT_EQ(S.has_value(), *C.ColunaSerie != 0);
    if (S) {
      EXPECT_EQ(*S, (TOrigemNumeroSerie{C.ColunaSerie, 7}));
    }
  }
}

TEST(LancamentoEstoque, ManualNaoTemOrigem) {
  // A const object without an initializer compiles because the keys have default values; with
  // those defaults no origin is set.
  const TOrigensLancamento O;
  EXPECT_EQ(TextoOrigem(O), "Lançamento Manual");
  EXPECT_FALSE(LancamentoGerado(O));
  EXPECT_FALSE(TemOrigem(O));
  EXPECT_FALSE(AberturaOrigem(O));
  EXPECT_FALSE(ReprocessamentoDaOrigem(O));
  EXPECT_FALSE(OrigemNumerosSerie(O));
}

// With several origins the first of each rule's own order wins: the text
// names the incoming invoice before the valuation, the go-to-origin opens
// the production order before the maintenance order and the receipt last.
TEST(LancamentoEstoque, PrimeiraOrigemDeCadaOrdem) {
  // Text and opening both choose the valuation, but it has no reprocessing, so that rule passes
  // over it and takes the outgoing invoice.
  TOrigensLancamento O{.ValorizacaoEstoque = 3, .ItensNotaFiscalSaida = 4};
  O.PkNotaSaida = 40;
  EXPECT_EQ(TextoOrigem(O), "Valorização de Estoque");
  EXPECT_EQ(AberturaOrigem(O)->Rotina, "AbreCadValorizacaoEstoque");
  EXPECT_EQ(ReprocessamentoDaOrigem(O)->Provedor, "dspReprocessaNFSaida");
  // Here the rules part: the text and the reprocessing take the receipt with its key 50, while the
  // opening takes the maintenance order with 60. The receipt has no serial column, so that answer
  // also comes from the maintenance item.
  TOrigensLancamento P{.ItensCupomFiscal = 5, .ItensPedidoManutencao = 6};
  P.PkCupomFiscal = 50;
  P.PkPedidoManutencao = 60;
  EXPECT_EQ(TextoOrigem(P), "Cupom Fiscal");
  EXPECT_EQ(*AberturaOrigem(P), (TAberturaOrigem{"AbreCadPedidoManutencao", {60}}));
  EXPECT_EQ(*ReprocessamentoDaOrigem(P), (TReprocessamentoOrigem{"dspReprocessaCupomFiscal", 50}));
  EXPECT_EQ(OrigemNumerosSerie(P)->Coluna, "FK_ItensPedidoManutencao");
}

// The four modes tied to an origin name the same providers that the origins themselves lead to;
// the quantity mode has a provider of its own and no origin.
TEST(LancamentoEstoque, ModosDoReprocessamento) {
  const struct {
    char Modo;
    const char* Sufixo;
    const char* Provedor;
    bool ComOrigem;
  } Casos[] = {{'E', " NF Entrada", "dspReprocessaNFEntrada", true},
               {'S', " NF Saída", "dspReprocessaNFSaida", true},
               {'C', " Cupom Fiscal", "dspReprocessaCupomFiscal", true},
               {'L', " em Lote", "dspReprocessaLctoLote", true},
               {'Q', " - Quantidade", "dspReprocessaQtdeEstoque", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(1, C.Modo));
    const TModoReprocessamento* M = ModoReprocessamento(C.Modo);
    // The lookup gives null for an unknown letter, as the last line expects, so the test must stop
    // here before the pointer is used.
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(std::string(M->Sufixo), C.Sufixo);
    EXPECT_EQ(std::string(M->Provedor), C.Provedor);
    EXPECT_EQ(M->ComOrigem, C.ComOrigem);
  }
  EXPECT_EQ(ModoReprocessamento('X'), nullptr);
}

// A chosen lot's quantity: the remaining on an entry, on an exit no more
// than the lot holds (nothing of a lot below zero).
TEST(LancamentoEstoque, QuantidadeDoLoteEscolhido) {
  // An entry ignores the balance: 5 remaining with 3 in the lot gives 5. An exit takes the smaller
  // of the two, with a negative balance taken as zero, so 5 against -1 gives 0.
  const struct {
    bool Entrada;
    const char *Restante, *Saldo, *Esperada;
  } Casos[] = {{false, "5", "3", "3"},  {true, "5", "3", "5"}, {false, "2", "3", "2"},
               {false, "5", "-1", "0"}, {true, "1", "0", "1"}, {false, "0.5", "0.25", "0.25"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Entrada ? "E " : "S ") + C.Restante + "/" + C.Saldo);
    EXPECT_EQ(QuantidadeLoteEscolhido(C.Entrada, D(C.Restante), D(C.Saldo)), D(C.Esperada));
  }
  // What the lots have not yet taken of the movement, 10 - 9 = 1, is the figure a next lot would
  // start from.
  EXPECT_EQ(RestanteLotes(D("10"), D("9")), D("1"));
}

// The typed lot quantity: the total first, then an exit's balance, which
// counts the row's stored quantity back only on the lot it was stored on.
TEST(LancamentoEstoque, ConfereQuantidadeDoLote) {
  // The row's previous quantity leaves the total before the typed one enters: 4 - 0 + 2 = 6
  // exceeds 5 and is refused, while 3 - 1 + 4 = 6 is refused on an entry too. An exit then
  // compares with the balance plus what is stored on that lot: 1 + 2 allows 3 on lot A and refuses
  // 4. After a change to lot B nothing is added back, so 1 passes and 2 does not.
  const struct {
    const char* Nome;
    bool Entrada;
    const char *Lancamento, *Total, *Anterior, *Digitada, *Saldo, *GravadaNoLote;
    TRecusaLote Esperada;
  } Casos[] = {
      {"lote A de 2 para 3", false, "10", "2", "2", "3", "1", "2", TRecusaLote::Nenhuma},
      {"lote A de 2 para 4", false, "10", "2", "2", "4", "1", "2", TRecusaLote::SaldoMenor},
      {"trocado para B, 1", false, "10", "2", "2", "1", "1", "0", TRecusaLote::Nenhuma},
      {"trocado para B, 2", false, "10", "2", "2", "2", "1", "0", TRecusaLote::SaldoMenor},
      {"total acima", false, "5", "4", "0", "2", "9", "0", TRecusaLote::TotalMaior},
      {"total exato", false, "5", "4", "0", "1", "9", "0", TRecusaLote::Nenhuma},
      {"entrada sem saldo", true, "5", "0", "0", "5", "0", "0", TRecusaLote::Nenhuma},
      {"entrada acima", true, "5", "3", "1", "4", "0", "0", TRecusaLote::TotalMaior},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(ConfereQuantidadeLote(C.Entrada, D(C.Lancamento), D(C.Total), D(C.Anterior), D(C.Digitada), D(C.Saldo),
                                    D(C.GravadaNoLote)),
              C.Esperada);
  }
  EXPECT_EQ(MensagemRecusaLote(TRecusaLote::TotalMaior),
            "Quantidade Total do Lote maior que a quantidade do Lançamento de Estoque");
  EXPECT_EQ(MensagemRecusaLote(TRecusaLote::SaldoMenor), "Quantidade maior que a Quantidade do Saldo do Lote");
  // An accepted quantity has an empty message, so the text can be asked for without testing the
  // result first.
  EXPECT_EQ(MensagemRecusaLote(TRecusaLote::Nenhuma), "");
}

}  // namespace

namespace {

// A lot or serial movement row names its document by the first key set in
// the order entry, exit, input, production posting, maintenance; none is a
// loose movement, whatever other origin the movement has.
TEST(LancamentoEstoque, OrigemDoMovimentoDeLoteOuSerie) {
  // Each of the first four rows sets two neighbours in the order, which together fix the whole
  // chain. A requisition and a batch have no name here and fall to the loose text, although the
  // movement's own origin text does name them.
  const struct {
    TOrigensLancamento O;
    const char* Texto;
  } Casos[] = {
      {{.ItensNotaEntrada = 1, .ItensNotaFiscalSaida = 2}, "NF Entrada"},
      {{.ItensNotaFiscalSaida = 2, .InsumosConsumidos = 3}, "NF Saida"},
      {{.InsumosConsumidos = 3, .ApontamentoProducao = 4}, "OP-Insumos Consumidos"},
      {{.ApontamentoProducao = 4, .ItensPedidoManutencao = 5}, "OP-Apontamento Produção"},
      {{.ItensPedidoManutencao = 5}, "Insumo Ped.Manutenção"},
      {{.ItensRequisicao = 6, .LoteLancamentoEstoque = 7}, "Lcto Estoque Avulso"},
      {{}, "Lcto Estoque Avulso"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(OrigemMovtoLoteSerie(C.O), C.Texto);
  }
}

}  // namespace
