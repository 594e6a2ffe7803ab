// The stock forecast, lot and serial-number query modules over the
// protocol, on movements posted by the database's stock engine and orders,
// deliveries, production orders, phases and schedules written as rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "regras/estoque/PrevisaoEstoque.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/CadastroPrevisaoEstoque.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {


using TParamsConsulta = std::vector<std::pair<std::string, TValor>>;

// Opens server modules through a real client connection and turns their rows into short text that
// the tests compare whole. The derived fixtures first insert their own rows into the server's
// database, then run the SetUp here to log in. After that each query goes through AbreConsulta,
// which ties a client dataset to one provider of one module and fills its parameters. The shared
// connections it makes stay in the fixture, because the datasets handed to the tests only point at
// them.
class PrevisaoLoteSerie : public ::testing::Test {
protected:
  // Logs in on the connection the queries use. A derived SetUp has to call this one itself, after
  // loading its rows, since overriding it replaces it.
  void SetUp() override { EntraComoAdministrador(*Conexao); }

  // Returns an open dataset owned by the caller, while the shared connection behind it stays with
  // the fixture. The dataset must therefore not outlive the fixture; the tests keep it in a local
  // or a temporary.
  std::unique_ptr<TKvClientDataSet> AbreConsulta(const std::string& Modulo, const std::string& Provedor,
                                                 const TParamsConsulta& Valores) {
    // Sh refers to the element inside the vector, which is valid here because nothing else is
    // appended during the call. Later growth moves the unique_ptr but not the connection it owns,
    // so the raw pointer given to RemoteServer stays good.
    auto& Sh = Compartilhadas.emplace_back(std::make_unique<TKvSharedConnection>());
    Sh->ParentConnection = Conexao.get();
    Sh->ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = Sh.get();
    D->ProviderName = Provedor;
    // The parameters come from the provider, so they have to be fetched before ParamByName can
    // find them by name, and filled before the dataset opens.
    D->FetchParams();
    // Values are set in list order, so a name given twice ends with its last value. A parameter
    // left out of the list keeps what the fetch gave it.
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }

  // The columns of every row, "|" between columns and " " between rows.
  static std::string ColunasConsulta(TClientDataSet& D, const std::vector<std::string>& Nomes) {
    // An empty dataset gives an empty string, which is how several cases expect no rows at all.
    std::string R;
    for (D.First(); !D.Eof(); D.Next()) {
      std::string Linha;
      // A blank value after the first column still gets its separator, so a lot without a balance
      // reads "L-02|" and a blank year reads "25/01||S". This lets the tests tell a blank from a
      // zero.
      for (const std::string& N : Nomes) Linha += (Linha.empty() ? "" : "|") + D.FieldByName(N).AsString();
      R += (R.empty() ? "" : " ") + Linha;
    }
    return R;
  }

  // Declaration order matters in these four members: Banco opens the file Servidor provides and
  // Conexao connects to Servidor, so Servidor is built first. Destruction runs backwards,
  // releasing the shared connections before the parent connection they point to, and the server
  // last.
  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  std::vector<std::unique_ptr<TKvSharedConnection>> Compartilhadas;
};

// Adds the forecast rows and helpers for the two shapes of query: one day's detail list and the
// table with a row per day.
class PrevisaoEstoqueModulo : public PrevisaoLoteSerie {
protected:
  // The rows go straight into the database before the login, so they are in place before any
  // module is queried.
  void SetUp() override {
    Executa(Banco.Banco, std::vector<std::string>(std::begin(CadastroPrevisao), std::end(CadastroPrevisao)));
    PrevisaoLoteSerie::SetUp();
  }

  // The day lists and the late lists take the same three parameters, so the provider name alone
  // decides whether Dia means "on this day" or "before it".
  std::unique_ptr<TKvClientDataSet> Detalhe(const std::string& Provedor, const TValor& Dia, int Grade = 900,
                                            int Empresa = 1) {
    return AbreConsulta("DmConPrevisaoEstoque", Provedor,
                        {{"iPkEmpresa", I(Empresa)}, {"iPkGradeProduto", I(Grade)}, {"dData", Dia}});
  }

  // Company 1 and the production plan flag "S" are fixed; the four source flags default to "S".
  // Note the flag order: input consumption comes before finished product, the reverse of the
  // columns in ColunasDia.
  std::unique_ptr<TKvClientDataSet> Dias(const TValor& Inicial, const TValor& Final, const std::string& Compras = "S",
                                         const std::string& Vendas = "S", const std::string& Insumo = "S",
                                         const std::string& Acabado = "S", int Grade = 900) {
    return AbreConsulta("DmConPrevisaoEstoque", "dspPrevisaoEstoque",
                        {{"iPkEmpresa", I(1)}, {"iPkGradeProduto", I(Grade)}, {"dInicial", Inicial}, {"dFinal", Final},
                         {"sIncluePedCompras", T(Compras)}, {"sIncluePedVendas", T(Vendas)},
                         {"sInclueOProdInsumo", T(Insumo)}, {"sInclueOProdPAcabado", T(Acabado)},
                         {"sIncluePlanProducao", T("S")}});
  }

  // The sum of a quantity column over a provider's rows.
  TDecimal Soma(const std::string& Provedor, const TValor& Dia, const char* Coluna, int Grade = 900) {
    // With no rows the total stays at its default value, which the tests compare with a day's 0.
    TDecimal Total;
    auto D = Detalhe(Provedor, Dia, Grade);
    // Quantities are read as text and added as decimals, so the sums can be compared exactly,
    // without binary floating point error.
    for (D->First(); !D->Eof(); D->Next()) Total += TDecimal::DeTexto(D->FieldByName(Coluna).AsString());
    return Total;
  }
};

// The order is shared: LinhaDia prints the figures in it, and the sum test pairs each index with
// the provider at the same place in its own list.
const char* const ColunasDia[] = {"NQTDPEDCOMPRA", "NQTDPEDVENDA", "NQTDORDPRODPACABADO", "NQTDORDPRODINSUMO"};

// Gives a day as "28/05|5|0|0|0": date, purchases, sales, finished product, input. Scale 0 keeps
// the decimals carried by the column out of the expected text.
std::string LinhaDia(TClientDataSet& D) {
  std::string R = FormatDateTime("dd/mm", D.FieldByName("DDATA").AsDateTime());
  for (const char* C : ColunasDia) R += "|" + TDecimal::DeTexto(D.FieldByName(C).AsString()).ComEscala(0).ParaTexto();
  return R;
}

// One row per day in ascending order, each source 0 when it is left out.
TEST_F(PrevisaoEstoqueModulo, UmaLinhaPorDiaComAsQuatroFontes) {
  // Fontes follows the argument order of Dias: purchases, sales, input, finished product. The text
  // in Esperado follows ColunasDia, where finished product comes third and input fourth. Leaving
  // purchases out turns the 5 of 28/05 and the 4 of 01/06 into 0, while both days keep their rows.
  const struct {
    const char* Caso;
    std::vector<std::string> Fontes;
    const char* Esperado;
  } Casos[] = {
      {"todas", {"S", "S", "S", "S"}, "28/05|5|0|0|0 29/05|0|3|0|0 30/05|0|0|0|2 31/05|0|0|0|0 01/06|4|0|0|0 "
                                      "02/06|0|20|0|0 03/06|0|0|8|0 04/06|0|0|0|0"},
      {"sem compras", {"N", "S", "S", "S"}, "28/05|0|0|0|0 29/05|0|3|0|0 30/05|0|0|0|2 31/05|0|0|0|0 01/06|0|0|0|0 "
                                           "02/06|0|20|0|0 03/06|0|0|8|0 04/06|0|0|0|0"},
      {"nenhuma", {"N", "N", "N", "N"}, "28/05|0|0|0|0 29/05|0|0|0|0 30/05|0|0|0|0 31/05|0|0|0|0 01/06|0|0|0|0 "
                                        "02/06|0|0|0|0 03/06|0|0|0|0 04/06|0|0|0|0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The range includes both ends: 28/05 to 04/06 gives eight rows, among them 31/05, which has
    // no quantity in any source.
    auto D = Dias(Data(2026, 5, 28), Data(2026, 6, 4), C.Fontes[0], C.Fontes[1], C.Fontes[2], C.Fontes[3]);
    std::string R;
    for (D->First(); !D->Eof(); D->Next()) R += (R.empty() ? "" : " ") + LinhaDia(*D);
    EXPECT_EQ(R, C.Esperado);
  }
  // A final day before the initial one yields no rows rather than an error.
  EXPECT_TRUE(Dias(Data(2026, 6, 2), Data(2026, 6, 1))->IsEmpty());
}

// The day providers take exactly the day; the late ones every day strictly
// before it; cancelled orders, finished phases and other companies none.
TEST_F(PrevisaoEstoqueModulo, DoDiaEAtrasados) {
  // Order 71 shows the boundary. It has 5 due on 28/05 and 4 on 01/06: on 28/05 the late list is
  // empty, on 29/05 it holds the 5, and on 02/06 it holds both, "71|5 71|4". A quantity is thus
  // never both due and late for the same day, which the opening balance of the forecast relies on.
  const struct {
    const char* Provedor;
    TValor Dia;
    std::vector<std::string> Colunas;
    const char* Esperado;
  } Casos[] = {
      {"dspPedidoCompra", Data(2026, 6, 1), {"CODIGOPEDIDO", "NQUANTIDADECONVERTIDA", "NOMEFORNECEDOR",
                                             "DESCRICAOSITUACAOPEDIDO"}, "71|4|FORNECE|Em Aberto"},
      {"dspPedidoCompra", Data(2026, 5, 28), {"CODIGOPEDIDO", "NQUANTIDADECONVERTIDA"}, "71|5"},
      {"dspPedidoCompraAtraso", Data(2026, 5, 28), {"CODIGOPEDIDO"}, ""},
      {"dspPedidoCompraAtraso", Data(2026, 5, 29), {"CODIGOPEDIDO", "NQUANTIDADECONVERTIDA"}, "71|5"},
      {"dspPedidoCompraAtraso", Data(2026, 6, 2), {"CODIGOPEDIDO", "NQUANTIDADECONVERTIDA"}, "71|5 71|4"},
      {"dspPedidoVenda", Data(2026, 6, 2), {"NUMEROPEDIDOVENDA", "NQUANTIDADECONVERTIDA", "NOMECLIENTE",
                                            "DESCRICAOSITUACAOPEDIDO"}, "82|20|COMPRA|A Expedir"},
      {"dspPedidoVendaAtraso", Data(2026, 6, 1), {"NUMEROPEDIDOVENDA", "DESCRICAOSITUACAOPEDIDO"}, "81|Reservado"},
      {"dspProducaoProdAcabado", Data(2026, 6, 3), {"PK", "CODIGOORDEMPRODUCAO", "CODIGOPROGRAMACAOPRODUCAO",
                                                    "QUANTIDADEPREVISTA", "DESCRICAOSTATUSPRODUCAO"},
       "1|61|11|8|Em Produção"},
      {"dspProducaoProdAcabadoAtraso", Data(2026, 6, 3), {"CODIGOPROGRAMACAOPRODUCAO"}, ""},
      {"dspProducaoProdAcabadoAtraso", Data(2026, 6, 4), {"CODIGOPROGRAMACAOPRODUCAO"}, "11"},
      {"dspConsumoInsumoOrdProd", Data(2026, 5, 30), {"PK", "CODIGOORDEMPRODUCAO", "CODIGOPROGRAMACAOPRODUCAO",
                                                      "QUANTIDADEPREVISTA", "DESCRICAOSTATUSPRODUCAO"},
       "2|62|21|2|Em Aberto"},
      {"dspConsumoInsumoOrdProdAtraso", Data(2026, 5, 30), {"CODIGOPROGRAMACAOPRODUCAO"}, ""},
      {"dspConsumoInsumoOrdProdAtraso", Data(2026, 6, 1), {"CODIGOPROGRAMACAOPRODUCAO"}, "21"},
  };
  for (const auto& C : Casos) {
    // The provider appears in several cases, so the expected text is added to tell them apart in a
    // failure.
    SCOPED_TRACE(std::string(C.Provedor) + " " + C.Esperado);
    auto D = Detalhe(C.Provedor, C.Dia);
    std::string R;
    for (D->First(); !D->Eof(); D->Next()) {
      std::string Linha;
      for (const std::string& N : C.Colunas) {
        const TField& F = D->FieldByName(N);
        // Only quantity columns are converted to scale 0; codes, names and statuses are compared
        // as they come. The rfind call with position 0 is a prefix test, so it matches
        // NQUANTIDADECONVERTIDA but not a name that has NQUANT further on.
        const std::string V = N.rfind("NQUANT", 0) == 0 || N == "QUANTIDADEPREVISTA"
                                  ? TDecimal::DeTexto(F.AsString()).ComEscala(0).ParaTexto()
                                  : F.AsString();
        Linha += (Linha.empty() ? "" : "|") + V;
      }
      R += (R.empty() ? "" : " ") + Linha;
    }
    EXPECT_EQ(R, C.Esperado);
  }
  // Another company's orders are its own.
  EXPECT_EQ(ColunasConsulta(*Detalhe("dspPedidoCompra", Data(2026, 6, 1), 900, 2), {"CODIGOPEDIDO"}), "73");
}

// Each day's figure is the sum of the rows its day providers list.
TEST_F(PrevisaoEstoqueModulo, CadaDiaEASomaDasSuasListas) {
  // The range is wider than the days that have quantities, so days whose lists are empty are
  // compared too.
  auto D = Dias(Data(2026, 5, 27), Data(2026, 6, 11));
  // Must stay in the order of ColunasDia, because the loop below uses one index for both. Swapping
  // two entries here would compare, say, sales with the purchase list.
  const std::pair<const char*, const char*> Fontes[] = {{"dspPedidoCompra", "NQUANTIDADECONVERTIDA"},
                                                        {"dspPedidoVenda", "NQUANTIDADECONVERTIDA"},
                                                        {"dspProducaoProdAcabado", "QUANTIDADEPREVISTA"},
                                                        {"dspConsumoInsumoOrdProd", "QUANTIDADEPREVISTA"}};
  // Counted so that an empty or shortened result cannot pass just because the loop had little or
  // nothing to compare.
  int Linhas = 0;
  for (D->First(); !D->Eof(); D->Next(), ++Linhas) {
    // This local hides the Data(year, month, day) helper until the end of the loop body;
    // TValor::Data on the next line is qualified and so still reachable.
    const TDateTime Data = D->FieldByName("DDATA").AsDateTime();
    const TValor Dia = TValor::Data(Data);
    SCOPED_TRACE(FormatDateTime("dd/mm", Data));
    // Each pass opens a detail query with its own shared connection, 16 days times 4 sources, and
    // the fixture holds them until the test ends.
    for (size_t K = 0; K < 4; ++K)
      EXPECT_EQ(TDecimal::DeTexto(D->FieldByName(ColunasDia[K]).AsString()), Soma(Fontes[K].first, Dia, Fontes[K].second));
  }
  // 27/05 to 31/05 is 5 days and 01/06 to 11/06 is 11, both ends included.
  EXPECT_EQ(Linhas, 16);
}

// A schedule's status is its phase's.
TEST_F(PrevisaoEstoqueModulo, StatusDaProgramacaoEODaFase) {
  // Schedule 99 still returns one row, with a null status, so a caller gets a null to handle and
  // not an empty result.
  for (const auto& [Programacao, Status] : std::vector<std::pair<int, std::string>>{{1, "2"}, {2, "4"}, {3, "1"}, {99, "null"}}) {
    SCOPED_TRACE(Programacao);
    const TLinhas L = Linhas(Banco.Banco, "select FK_STATUS from P_STATUSPROGRAMACAOPRODUCAO(:PK)", {I(Programacao)});
    // Asserted rather than expected, because the next line reads L[0] and would run off an empty
    // result.
    ASSERT_EQ(L.size(), 1u);
    EXPECT_EQ(L[0][0], Status);
  }
}

// The company's holidays: national, its state's and its municipality's
// whatever the letter case.
TEST_F(PrevisaoEstoqueModulo, FeriadosDaEmpresa) {
  // Fixed holidays (S) come with a blank year and the others with the one year they apply to. The
  // pair 04/06 of 2026 and 05/06 of 2025 is what lets the week test below check that the year
  // counts.
  auto F = AbreConsulta("DmConPrevisaoEstoque", "dspFeriados", {{"iFkEmpresa", I(1)}});
  EXPECT_EQ(ColunasConsulta(*F, {"DIAMES", "ANO", "FERIADOFIXO"}), "04/06|2026|N 05/06|2025|N 25/01||S 09/07||S");
}

// The week worked by hand: stock 10, late +5 −3 −2, then the days.
TEST_F(PrevisaoEstoqueModulo, SemanaDoModuloCalculadaAMao) {
  // The balance comes back per stock, A with 6 and B with 4, so the opening figure has to be added
  // up by the client.
  auto S = AbreConsulta("DmConPrevisaoEstoque", "dspSaldoEstoque",
                        {{"iPkEmpresas", I(1)}, {"iPkGrupoEmpresas", I(0)}, {"iPkEstoque", I(0)},
                         {"iPkGradeProduto", I(900)}, {"dLancamento", Data(2026, 6, 1)},
                         {"sDisponivelVendas", T("N")}, {"sConsolidado", T("N")}});
  EXPECT_EQ(ColunasConsulta(*S, {"DESCRICAOESTOQUE", "NSALDOATUALFISICO"}), "A|6 B|4");
  TDecimal Estoque;
  for (S->First(); !S->Eof(); S->Next()) Estoque += TDecimal::DeTexto(S->FieldByName("NSALDOATUALFISICO").AsString());
  // The same day serves as the limit of the late lists and as the first day of the table. Late
  // means strictly before it, so the 4 bought for 01/06 enters through the table only and is not
  // counted twice.
  const TValor Inicio = Data(2026, 6, 1);
  // Purchases and finished product add, sales and input subtract: 10 + 5 - 3 + 0 - 2 = 10.
  // Finished product is 0 because its 8 are due on 03/06, after the start.
  const TDecimal Inicial = PrevisaoEstoque::SaldoInicial(
      Estoque, {.PedCompra = Soma("dspPedidoCompraAtraso", Inicio, "NQUANTIDADECONVERTIDA"),
                .PedVenda = Soma("dspPedidoVendaAtraso", Inicio, "NQUANTIDADECONVERTIDA"),
                .ProdAcabado = Soma("dspProducaoProdAcabadoAtraso", Inicio, "QUANTIDADEPREVISTA"),
                .Insumo = Soma("dspConsumoInsumoOrdProdAtraso", Inicio, "QUANTIDADEPREVISTA")});
  EXPECT_EQ(Inicial, TDecimal::DeTexto("10"));
  // Q is used twice, for the day by day balance and for the summary, so both start from the same
  // figures.
  std::vector<PrevisaoEstoque::TQuantidadesDia> Q;
  auto D = Dias(Inicio, Data(2026, 6, 7));
  for (D->First(); !D->Eof(); D->Next()) {
    // Reads from whichever row D is on, so it has to be called inside the loop, before Next.
    const auto Valor = [&](const char* C) { return TDecimal::DeTexto(D->FieldByName(C).AsString()); };
    Q.push_back({.Data = D->FieldByName("DDATA").AsDateTime(), .PedCompra = Valor("NQTDPEDCOMPRA"),
                 .PedVenda = Valor("NQTDPEDVENDA"), .ProdAcabado = Valor("NQTDORDPRODPACABADO"),
                 .Insumo = Valor("NQTDORDPRODINSUMO")});
  }
  // The holiday list goes to the calculation with its year and fixed flag, since the day and month
  // alone do not settle whether a date is a holiday.
  std::vector<PrevisaoEstoque::TFeriado> Feriados;
  auto F = AbreConsulta("DmConPrevisaoEstoque", "dspFeriados", {{"iFkEmpresa", I(1)}});
  for (F->First(); !F->Eof(); F->Next())
    Feriados.push_back({F->FieldByName("DIAMES").AsString(), F->FieldByName("ANO").AsInteger(),
                        F->FieldByName("FERIADOFIXO").AsString()});
  std::string R;
  // Each line shows the day's own movement, then the running balance: 10 + 4 = 14, 14 - 20 = -6,
  // -6 + 8 = 2. The balance may go below zero and carries on from there.
  for (const auto& Dia : PrevisaoEstoque::Dias(Inicial, Q, Feriados))
    R += FormatDateTime("dd/mm", Dia.Data) + " " + Dia.DiaSemana + " [" + Dia.ObsDia + "] " +
         Dia.SaldoDia.ComEscala(2).ParaTexto() + " " + Dia.Saldo.ComEscala(2).ParaTexto() + "\n";
  // 04/06 is marked because its entry is for 2026, and 05/06 is not because its entry is for 2025
  // and not fixed. Saturday and Sunday are marked as non-working days without any entry in the
  // list. Days without movement repeat the balance.
  EXPECT_EQ(R,
            "01/06 Segunda [] 4.00 14.00\n"
            "02/06 Terça [] -20.00 -6.00\n"
            "03/06 Quarta [] 8.00 2.00\n"
            "04/06 Quinta [Feriado] 0.00 2.00\n"
            "05/06 Sexta [] 0.00 2.00\n"
            "06/06 Sábado [Não Útil] 0.00 2.00\n"
            "07/06 Domingo [Não Útil] 0.00 2.00\n");
  // The third argument is the minimum stock: a final balance of 2 against 5 leaves a difference of
  // -3, negative when the stock falls short.
  const auto Resumo = PrevisaoEstoque::Resumo(Inicial, Q, TDecimal::DeTexto("5"));
  EXPECT_EQ(Resumo.SaldoFinal, TDecimal::DeTexto("2"));
  EXPECT_EQ(Resumo.DiferencaMinimo, TDecimal::DeTexto("-3"));
}

// Lots of LT (920): L-01 entered 10 in A (02/05) and left 3 (05/05), L-02
// without any movement, L-04 entered 5 in B; stock C holds no lot. Serial
// variants 930 "01A" and 931 "01_B" (code with an underscore); SN-1 of 930
// entered own stock A; SN-2 of 930 entered stock D (other parties' goods
// held here, type 2) and went to E (ours with other parties, type 3); SN-3
// of 931 never moved.
const char* const CadastroLoteSerie[] = {
    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO) values (100, 1, 'TERCEIRO', 'TERC')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (900, 'UN')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, FK_UNIDADEESTOQUE, CONTROLALOTEPRODUTO, ATIVO)"
    " values (920, 1, 'LT', 900, 'S', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (920, 920, 'LT', 'LOTES', 'S')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, FK_UNIDADEESTOQUE, CONTROLANUMEROSERIE, ATIVO)"
    " values (930, 1, '01A', 900, 'S', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (930, 930, '01A', 'SERIE A', 'S')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, FK_UNIDADEESTOQUE, CONTROLANUMEROSERIE, ATIVO)"
    " values (931, 1, '01_B', 900, 'S', 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (931, 931, '01_B', 'SERIE B', 'S')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (901, 1, 1, 91, 'A')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (902, 1, 1, 92, 'B')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (903, 1, 1, 93, 'C')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (904, 1, 2, 94, 'D')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (905, 1, 3, 95, 'E')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (1, 1, 'ENTRADA A', 'E', 901)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (2, 1, 'SAIDA A', 'S', 901)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (3, 1, 'ENTRADA B', 'E', 902)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (4, 1, 'RECEBE TERC', 'E', 904)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, SEGUNDOLANCAMENTO,"
    " FK_ESTOQUELCTO2) values (5, 1, 'REMETE TERC', 'S', 904, 'E', 905)",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE) values (1, 1, 920, 'L-01', '2026-12-31')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE) values (2, 1, 920, 'L-02', '2027-06-30')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (4, 1, 920, 'L-04')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, DOCUMENTO) values (5001, 1, 1, 920, '2026-05-02', 10, 100, 'DOC1')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, DOCUMENTO) values (5002, 1, 2, 920, '2026-05-05', 3, 0, 'DOC2')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, DOCUMENTO) values (5003, 1, 3, 920, '2026-05-03', 5, 50, 'DOC3')",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LANCAMENTOESTOQUE, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, QUANTIDADE)"
    " values (1, 5001, 1, 901, 'E', 10)",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LANCAMENTOESTOQUE, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, QUANTIDADE)"
    " values (2, 5002, 1, 901, 'S', 3)",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LANCAMENTOESTOQUE, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, QUANTIDADE)"
    " values (3, 5003, 4, 902, 'E', 5)",
    "insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE) values (1, 1, 930, 'SN-1')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE) values (2, 1, 930, 'SN-2')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE) values (3, 1, 931, 'SN-3')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, DOCUMENTO) values (6001, 1, 1, 930, '2026-05-03', 1, 10, 'S1')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_ENTIDADES, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO) values (6002, 1, 4, 930, 100, '2026-05-04', 1, 10, 'S2')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_ENTIDADES, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO) values (6003, 1, 5, 930, 100, '2026-05-06', 1, 0, 'S3')",
    "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_LANCAMENTOESTOQUE, FK_NUMEROSERIEPRODUTO,"
    " ENTRADASAIDA) values (1, 1, 930, 6001, 1, 'E')",
    "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_LANCAMENTOESTOQUE, FK_NUMEROSERIEPRODUTO,"
    " ENTRADASAIDA) values (2, 1, 930, 6002, 2, 'E')",
    "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_LANCAMENTOESTOQUE, FK_NUMEROSERIEPRODUTO,"
    " ENTRADASAIDA) values (3, 1, 930, 6003, 2, 'S')",
};

// Loads one catalogue for both query modules, so each test also shows that products of the other
// kind of control stay out of its lists.
class LoteSerieModulos : public PrevisaoLoteSerie {
protected:
  // Rows run in array order, which puts products, stocks and operations before the postings, and
  // the postings before the lot and serial movements that refer to them.
  void SetUp() override {
    Executa(Banco.Banco, std::vector<std::string>(std::begin(CadastroLoteSerie), std::end(CadastroLoteSerie)));
    PrevisaoLoteSerie::SetUp();
  }
};

// Parameters common to the product lists of both modules. Ids of 0 leave their filter open, and
// sInativo "S" lists inactive products as well as active ones.
const TParamsConsulta FiltroProdutosLoteSerie = {
    {"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(0)}, {"sInativo", T("S")},   {"iFK_TipoProduto", I(0)},
    {"iFK_Marcas", I(0)},   {"iFK_GrupoProdutos", I(0)}, {"iFk_Entidades", I(0)},
};

// Base is taken by value, so the shared filter is copied and stays unchanged for the next case.
TParamsConsulta MaisParametros(TParamsConsulta Base, const TParamsConsulta& Mais) {
  Base.insert(Base.end(), Mais.begin(), Mais.end());
  return Base;
}

TEST_F(LoteSerieModulos, LotesSaldosEstoquesEMovimentos) {
  // With the variant left at 0, only the product under lot control is listed; the two under serial
  // control are not.
  auto P = AbreConsulta("DMConLoteProdutos", "dspProdutos",
                        MaisParametros(FiltroProdutosLoteSerie, {{"iFK_GradeProduto", I(0)}, {"iFK_LoteProduto", I(0)}}));
  EXPECT_EQ(ColunasConsulta(*P, {"PK", "FK_PRODUTOS", "CODIGOPRODUTO", "DESCRICAO"}), "920|920|LT|LOTES");
  // Asking for serial variant 930 by its key does not get round the lot control condition.
  auto SemLote = AbreConsulta("DMConLoteProdutos", "dspProdutos",
                              MaisParametros(FiltroProdutosLoteSerie, {{"iFK_GradeProduto", I(930)}, {"iFK_LoteProduto", I(0)}}));
  EXPECT_TRUE(SemLote->IsEmpty());
  // L-01 is 10 in less 3 out, 7. L-02 never moved and is listed with a blank balance, not 0.
  // Expiry from 01/01/2027 drops L-01, which expires on 31/12/2026, and also L-04, which has no
  // expiry date at all.
  const struct {
    const char* Caso;
    int Lote;
    TValor Inicial, Final;
    const char* Esperado;
  } CasosLote[] = {
      {"todos", 0, Vazia(), Vazia(), "L-01|7 L-02| L-04|5"},
      {"um", 2, Vazia(), Vazia(), "L-02|"},
      {"validade", 0, Data(2027, 1, 1), Vazia(), "L-02|"},
  };
  for (const auto& C : CasosLote) {
    SCOPED_TRACE(C.Caso);
    auto L = AbreConsulta("DMConLoteProdutos", "dspLoteProduto",
                          {{"iFK_Empresas", I(1)}, {"iFK_GradeProduto", I(920)}, {"iFK_LoteProduto", I(C.Lote)},
                           {"dValidadeInicial", C.Inicial}, {"dValidadeFinal", C.Final}});
    EXPECT_EQ(ColunasConsulta(*L, {"NUMERO", "SALDO"}), C.Esperado);
  }
  // Every stock of the company, with the lot's balance where it has one: B
  // holds another lot and is listed as C is.
  const std::pair<int, const char*> CasosEstoque[] = {
      {1, "91|A|7 92|B| 93|C| 94|D| 95|E|"}, {4, "91|A| 92|B|5 93|C| 94|D| 95|E|"},
      {2, "91|A| 92|B| 93|C| 94|D| 95|E|"}};
  for (const auto& [Lote, Esperado] : CasosEstoque) {
    SCOPED_TRACE(Lote);
    auto E = AbreConsulta("DMConLoteProdutos", "dspEstoques",
                          {{"iFK_Estoque", I(0)}, {"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(0)},
                           {"iFK_LoteProduto", I(Lote)}});
    EXPECT_EQ(ColunasConsulta(*E, {"CODIGOESTOQUE", "DESCRICAO", "SALDO"}), Esperado);
  }
  // The movements are those of lot 1. An initial date of 03/05 leaves out the entry of 02/05, and
  // a final date of 04/05 leaves out the issue of 05/05. Stock 902 did receive goods of this
  // product, but in lot 4, so nothing is listed for it.
  const struct {
    int Estoque;
    TValor Inicial, Final;
    const char* Esperado;
  } CasosMovto[] = {
      {901, Vazia(), Vazia(), "DOC1|E|10| DOC2|S|3|"},
      {901, Data(2026, 5, 3), Vazia(), "DOC2|S|3|"},
      {901, Vazia(), Data(2026, 5, 4), "DOC1|E|10|"},
      {902, Vazia(), Vazia(), ""},
  };
  for (const auto& C : CasosMovto) {
    SCOPED_TRACE(C.Esperado);
    auto M = AbreConsulta("DMConLoteProdutos", "dspMovtoLoteProduto",
                          {{"iFK_LoteProduto", I(1)}, {"iFK_Estoque", I(C.Estoque)},
                           {"dMovtoInicial", C.Inicial}, {"dMovtoFinal", C.Final}});
    // The last column is blank because these postings were inserted directly, with no incoming
    // invoice item behind them.
    EXPECT_EQ(ColunasConsulta(*M, {"DOCUMENTO", "ENTRADASAIDA", "QUANTIDADE", "FK_ITENSNOTAENTRADA"}), C.Esperado);
  }
}

TEST_F(LoteSerieModulos, NumerosDeSeriePorTipoDeEstoque) {
  // The family code matches as a prefix and its characters are literal: "01" finds both products,
  // "01_" only 01_B, and "01%" none, so the SQL wildcards have no effect. With "N" only 01A
  // remains, because product 931 is inactive even though its variant is active.
  const struct {
    const char* Familia;
    const char* Numero;
    const char* Inativo;
    const char* Esperado;
  } CasosProduto[] = {
      {"", "", "S", "01A 01_B"},     {"01", "", "S", "01A 01_B"}, {"01_", "", "S", "01_B"},
      {"01%", "", "S", ""},          {"", "SN-3", "S", "01_B"},   {"", "SN-9", "S", ""},
      {"", "", "N", "01A"},
  };
  for (const auto& C : CasosProduto) {
    SCOPED_TRACE(std::string(C.Familia) + " " + C.Numero + " " + C.Inativo);
    TParamsConsulta Filtro = MaisParametros(FiltroProdutosLoteSerie,
                                            {{"sCodigoFamilia", T(C.Familia)}, {"sNumeroSerie", T(C.Numero)}});
    // Binds by reference to change the flag in this case's own copy, in place of appending a
    // second sInativo.
    for (auto& [Nome, Valor] : Filtro)
      if (Nome == "sInativo") Valor = T(C.Inativo);
    auto P = AbreConsulta("DMConNumeroSerieProduto", "dspProdutos", Filtro);
    EXPECT_EQ(ColunasConsulta(*P, {"CODIGOPRODUTO"}), C.Esperado);
  }
  // The query is fixed on variant 930, so SN-3 finds nothing although it exists: it belongs to
  // 931.
  const std::pair<const char*, const char*> CasosNumero[] = {{"", "SN-1 SN-2"}, {"SN-2", "SN-2"}, {"SN-3", ""}};
  for (const auto& [Numero, Esperado] : CasosNumero) {
    SCOPED_TRACE(Numero);
    auto N = AbreConsulta("DMConNumeroSerieProduto", "dspNumeroSerieProduto",
                          {{"iFK_Empresas", I(1)}, {"iFK_GradeProduto", I(930)}, {"iFK_NumeroSerieProduto", I(0)},
                           {"sNumeroSerie", T(Numero)}});
    EXPECT_EQ(ColunasConsulta(*N, {"NUMEROSERIE"}), Esperado);
  }
  // Movement S3 took SN-2 out of stock D and into stock E, so one posting shows in two lists with
  // opposite directions: S among other parties' goods, E among ours held by others. From 05/05 the
  // entry S2 of 04/05 drops out and both sides of S3 remain. S1 has no entity, hence its blank
  // last column.
  const struct {
    int Serie;
    TValor Inicial;
    const char* Proprio;
    const char* DeTerceiros;
    const char* ComTerceiros;
  } CasosMovto[] = {
      {1, Vazia(), "S1|SN-1|ENTRADA A|E|", "", ""},
      {2, Vazia(), "", "S2|SN-2|RECEBE TERC|E|TERC S3|SN-2|REMETE TERC|S|TERC", "S3|SN-2|REMETE TERC|E|TERC"},
      {2, Data(2026, 5, 5), "", "S3|SN-2|REMETE TERC|S|TERC", "S3|SN-2|REMETE TERC|E|TERC"},
  };
  const std::vector<std::string> Colunas = {"DOCUMENTO", "NUMEROSERIE", "DESCRICAO", "TIPOENTRADASAIDA", "NOMEREDUZIDO"};
  for (const auto& C : CasosMovto) {
    SCOPED_TRACE(C.Serie);
    // One filter serves all three providers, so the differences between the lists come only from
    // the type of stock each one covers.
    const TParamsConsulta Filtro = {{"iFK_Empresas", I(1)}, {"iFK_GradeProduto", I(930)},
                                    {"iFK_NumeroSerieProduto", I(C.Serie)}, {"dMovtoInicial", C.Inicial},
                                    {"dMovtoFinal", Vazia()}};
    // The temporary dataset lives until the end of the whole statement, long enough for its rows
    // to be read into text.
    EXPECT_EQ(ColunasConsulta(*AbreConsulta("DMConNumeroSerieProduto", "dspMovtoNumeroSerieEstoqueProprio", Filtro), Colunas),
              C.Proprio);
    EXPECT_EQ(ColunasConsulta(*AbreConsulta("DMConNumeroSerieProduto", "dspMovtoNumeroSerieEstoqueDeTerceiros", Filtro),
                              Colunas),
              C.DeTerceiros);
    EXPECT_EQ(ColunasConsulta(*AbreConsulta("DMConNumeroSerieProduto", "dspMovtoNumeroSerieEstoqueComTerceiros", Filtro),
                              Colunas),
              C.ComTerceiros);
  }
}

}  // namespace
