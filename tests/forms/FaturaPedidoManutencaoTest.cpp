// The invoicing of a maintenance order over a real database, driven by keys
// and clicks through its open routine: the three boxes make a return, a sale
// and a service invoice saved with the product row's links in one
// transaction, their totals and retentions worked by hand; a failure in the
// third invoice keeps none; the boxes follow the invoices an order lacks and
// its status; the refusals store nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/AprovacaoOrcManutencao.h"
#include "forms/servicos/ExecucaoServicoManutencao.h"
#include "forms/servicos/FaturaOrcManutCancelados.h"
#include "forms/servicos/FaturaPedidoManutencao.h"
#include "forms/servicos/LancaAnaliseTecnicaOrcManut.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverFatPed = TDriverSemJanela;

// The station's series 40 and the service series 41; the return (21), sale
// (22) and service (23) operations, the service one of classification 2
// withholding ISS 5 %, INSS 3 %, IR 1.5 %, PIS 0.65 %, COFINS 3 % and CSLL 1 %,
// all of nature 1; the company customer 8; order 70 (code 15) concluded for
// the drill FUR-777 with 2 brushes of 50.00 and 1,000.00 of labour and a 10 %
// discount; order 71 (code 16) cancelled; order 72 (code 17) concluded with
// its return invoice 900 only.
const std::vector<std::string> PedidosAFaturar{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
    "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, ATIVO, SEQUENCIAL) values (40, 1, 'NF-E', 1,"
    " 'S', 'S')",
    "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, ATIVO, SEQUENCIAL) values (41, 2, 'RPS', 1,"
    " 'S', 'S')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FATURAMENTO)"
    " values (1, 1, '5102', 'VENDA', 'S', 'S')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
    " FK_FINALIDADEEMISSAONF, CALCULAICMSSUBSTTRIB, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL)"
    " values (21, 21, 'RETORNO', 'S', 1, 1, 1, 'N', 1, 1)",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
    " FK_FINALIDADEEMISSAONF, CALCULAICMSSUBSTTRIB, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL)"
    " values (22, 22, 'VENDA PECAS', 'S', 1, 1, 1, 'N', 1, 1)",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
    " FK_FINALIDADEEMISSAONF, PERCENTUALISS, RETEMISS, PERCENTUALINSS, PERCENTUALIR, PERCENTUALPIS,"
    " PERCENTUALCOFINS, PERCENTUALCSLL, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL)"
    " values (23, 23, 'SERVICOS', 'S', 2, 1, 1, 5, 'S', 3, 1.5, 0.65, 3, 1, 1, 1)",
    "update CONFIGURACAOLOJA set FK_OPNOTAFISCALREMESSA = 21, FK_OPNOTAFISCALORCAMENTO = 22,"
    " FK_OPNOTAFISCALSERVICO = 23, FK_SERIENOTASERVICO = 41, FK_TIPOCALCULOICMSDEFAULT = 2 where FK_EMPRESAS = 1",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_SITUACAO, PESSOAJURIDICA, FK_PAISES)"
    " values (8, 1, 8, 'OFICINA', 'S', 1, 'S', 1)",
    "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (8, 8, 'N', 'N')",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, CONTROLANUMEROSERIE)"
    " values (24, 1, 'FUR', 'FURADEIRA', 'S', 1, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (36, 24, 'FUR', 'FURADEIRA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO) values"
    " (22, 1, 'L01', 'ESCOVA', 'S', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (34, 22, 'L01', 'ESCOVA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO) values"
    " (21, 1, 'MO', 'MAO DE OBRA', 'S', 10)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'MO', 'MAO DE OBRA', 'S')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, STATUSNOTA) values (900, 1, 8,"
    " '2026-03-05', 'N')",
    "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, PERCENTUALDESCONTO, VALORDESCONTO,"
    " VALORLIQUIDO) values (70, 1, 15, '2026-03-02', 1100, 10, 110, 990)",
    "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (71, 1, 16, '2026-03-02')",
    "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (72, 1, 17, '2026-03-02')",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " NUMERODESERIE, GARANTIA) values (80, 70, 8, 36, 'FURADEIRA DO CLIENTE', 'FUR-777', 'N')",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " NUMERODESERIE, GARANTIA) values (81, 71, 8, 36, 'CANCELADA', 'FUR-778', 'N')",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " NUMERODESERIE, GARANTIA, FK_NFSREMESSA) values (82, 72, 8, 36, 'DEVOLVIDA', 'FUR-779', 'N', 900)",
    "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
    " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (201, 70, 1, 34, 5, 2, 50, 100)",
    "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
    " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (202, 70, 2, 31, 5, 1, 1000, 1000)",
    "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
    " values (70, 3, '2026-03-04')",
    "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
    " values (71, 5, '2026-03-04')",
    "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
    " values (72, 3, '2026-03-04')"};

// The fixture of the tests below, one per transport: Transporte reaches the session alone, so the
// same steps run over the default road and over Tcp. SetUp seeds the database, NaTela opens the
// form and runs a test's steps in it, and Caixas, Desde and Valor turn what came of them into
// texts to compare. The members are public because TresNotasFatPed, a free function, works on the
// fixture from outside.
template <TTransporte Transporte>
class FaturaPedidoManutencaoEm : public ::testing::Test {
public:
  // The rows and the ini entry are written first and the configuration is reloaded last, so that
  // the reload finds both the CONFIGURACAOLOJA row and series 40. A test that changes either one
  // must reload again.
  void SetUp() override {
    Sessao.Executa(PedidosAFaturar);
    GravaIniInteiro("Client", "SerieNota", 40);
    RecarregaConfiguracaoLoja();
  }
  // The ini entry is not part of the seeded rows, so it is set back to 0 here for the next test.
  // Google Test runs this even when a fatal assertion ended the test body.
  void TearDown() override { GravaIniInteiro("Client", "SerieNota", 0); }

  // The action is registered before the routine is called, because the window is driven while that
  // call is still running. Abriu tells whether the action ran at all: without it, a form that did
  // not open would skip the expectations inside Acao and the test would pass.
  void NaTela(const std::function<void(TFaturaPedidoManutencao&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      // The cast is to a reference, so a form of another type throws std::bad_cast instead of
      // being driven by mistake.
      Acao(dynamic_cast<TFaturaPedidoManutencao&>(F));
      F.Close();
    });
    AbreFaturaPedidoManutencao(nullptr);
    EXPECT_TRUE(Abriu);
  }
  // Order 70 chosen, the returned drill valued at 800.00.
  void Preenche(TFaturaPedidoManutencao& T) {
    // Chosen by the order's code 15, not by its key 70; the tests then expect 70 in
    // FK_PedidoManutencao.
    DigitaNoForm(T, "DbLCBPedido", "15", "MMDescricaoProduto");
    // Typed with a decimal comma; the database gives the same value back as "800.00".
    DigitaNoForm(T, "ENValorUnitarioBruto", "800,00", "DBLCBTipoFreteRemessa");
  }
  // The box clicked and left with Tab.
  static void Marca(TFaturaPedidoManutencao& T, const char* Caixa) {
    // The click toggles, so the same call checks a box that is off and unchecks one that is on. A
    // caller must know the state it starts from: two calls on CBRemessa bring it back to where it
    // was.
    DriverFatPed::Clica(ControleDoForm(T, Caixa));
    DriverFatPed::Pressiona(Teclas::VK_TAB);
  }
  // The three boxes as one text, a sign and a value for each in the order return, sale, service:
  // "+" for an enabled box and "-" for a disabled one, then the field's "S" or "N". A cancelled
  // order gives "+S-N-N": the return enabled and checked, the other two disabled and unchecked.
  static std::string Caixas(TFaturaPedidoManutencao& T) {
    std::string R;
    // These are field names, and the control is found through its field; Marca takes the names of
    // the controls themselves, such as "CBRemessa".
    for (const char* C : {"Remessa", "Venda", "Servico"})
      R += std::string(T.ControleDoCampo(C)->Enabled() ? "+" : "-") + T.DataSet().FieldByName(C).AsString();
    return R;
  }
  std::string Valor(const std::string& Sql) { return Sessao.Valor(Sql); }
  // The messages shown since Antes, a count taken just before the step under test, so that earlier
  // messages do not enter the comparison. An empty result means the step showed none. Antes must
  // not be greater than the present count.
  std::vector<std::string> Desde(size_t Antes) const {
    // One local copy gives both iterators; begin and end taken from two separate calls could
    // belong to different vectors.
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  // Declared first, so it is built before the window driver and the script and destroyed after
  // them.
  TSessaoTelas Sessao{"ADMINISTRADOR", Transporte};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

using FaturaPedidoManutencao = FaturaPedidoManutencaoEm<TTransporte::Padrao>;
using FaturaPedidoManutencaoPeloServidor = FaturaPedidoManutencaoEm<TTransporte::Tcp>;

}  // namespace

// The three boxes give, in one transaction: the return of 1 x 800.00; the
// sale of the brushes, 2 x 50.00 = 100.00 less the order's 10 % (10.00),
// 90.00; the service of 1,000.00 with ISS 5 % = 50.00 retained, INSS 3 % =
// 30.00, IR 1.5 % = 15.00 and PIS 6.50 + COFINS 30.00 + CSLL 10.00 = 46.50,
// due 1,000.00 - 30.00 - 15.00 - 46.50 - 50.00 = 858.50. The product row
// links the three, and the order is no longer offered.
template <TTransporte Transporte>
void TresNotasFatPed(FaturaPedidoManutencaoEm<Transporte>& F) {
  // The queries below read nearly whole tables, so the caller must come with order 70 concluded
  // and not yet invoiced, and with no invoice but the seeded 900, no invoice item and no serial
  // number stored.
  auto& Sessao = F.Sessao;
  const auto Valor = [&Sessao](const std::string& Sql) { return Sessao.Valor(Sql); };
  F.NaTela([&](TFaturaPedidoManutencao& T) {
    F.Preenche(T);
    EXPECT_EQ(T.DataSet().FieldByName("DescricaoProduto").AsString(), "FURADEIRA DO CLIENTE");
    // Order 70 is concluded and its product row has none of the three links, so all the boxes come
    // enabled and checked without a click.
    EXPECT_EQ(F.Caixas(T), "+S+S+S");
    const size_t Antes = F.Roteiro.Textos().size();
    DriverFatPed::Clica(ControleDoForm(T, "BtnConfirma"));
    // No message at all: neither a refusal nor a database error.
    EXPECT_EQ(F.Desde(Antes), std::vector<std::string>{});
    // The cleared field is the sign of a completed save; after a failed one the order stays in it,
    // as FalhaNaTerceiraNotaNaoGuardaNenhuma shows.
    EXPECT_TRUE(T.DataSet().FieldByName("FK_PedidoManutencao").IsNull());
    // The same code typed again in the same window: the field staying null shows that the list was
    // brought up to date after the save, without reopening the form.
    DigitaNoForm(T, "DbLCBPedido", "15", "MMDescricaoProduto");
    EXPECT_TRUE(T.DataSet().FieldByName("FK_PedidoManutencao").IsNull());
  });
  // Ordered by key, the rows also show the order of saving: return, sale, service. The 10 %
  // discount stands on the sale alone, 10.00 of 100.00; the service invoice has none, so its
  // percentages are worked on the full 1,000.00. The 46.50 is the sum of the three columns before
  // it, 6.50 + 30.00 + 10.00, and is not a further retention.
  EXPECT_EQ(Sessao.Linhas("select FK_OPNOTAFISCAL, FK_SERIENOTA, NOTASERVICO, INIBELCTOESTOQUE, TOTALMERCADORIAS,"
                          " VALORSERVICO, VALORTOTALDESCONTO, VALORISS, VALORINSS, VALORIRRETIDO, VALORPISRETIDO,"
                          " VALORCOFINSRETIDO, VALORCSLL, VALOROUTROSIMPSERV, TOTALNOTASAIDA from NOTAFISCALSAIDA"
                          " where PK <> 900 order by PK"),
            (TLinhas{{"21", "40", "N", "N", "800.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                      "0.00", "800.00"},
                     {"22", "40", "N", "S", "100.00", "0.00", "10.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                      "0.00", "90.00"},
                     {"23", "41", "S", "N", "0.00", "1000.00", "0.00", "50.00", "30.00", "15.00", "6.50", "30.00",
                      "10.00", "46.50", "858.50"}}));
  // CODITEM starts again at 1 on each invoice: the labour, item 2 of the order, is item 1 of the
  // service invoice. The brushes' item keeps its gross 100.00, as the discount is held by the
  // invoice's header.
  EXPECT_EQ(Sessao.Linhas("select N.FK_OPNOTAFISCAL, I.CODITEM, I.FK_GRADEPRODUTOS, I.QUANTIDADEITEM, I.VALORTOTAL"
                          " from ITENSNOTAFISCALSAIDA I join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA"
                          " order by N.PK, I.CODITEM"),
            (TLinhas{{"21", "1", "36", "1.000000", "800.00"},
                     {"22", "1", "34", "2.000000", "100.00"},
                     {"23", "1", "31", "1.000000", "1000.00"}}));
  // The new invoices' keys are not known beforehand, so each link is checked by the operation of
  // the invoice it points to. A link left null makes its comparison null, the row is not counted
  // and the result is "0"; two links exchanged give "0" as well.
  EXPECT_EQ(Valor("select count(*) from PRODUTOSEMMANUTENCAO P where P.PK = 80 and"
                  " (select FK_OPNOTAFISCAL from NOTAFISCALSAIDA where PK = P.FK_NFSREMESSA) = 21 and"
                  " (select FK_OPNOTAFISCAL from NOTAFISCALSAIDA where PK = P.FK_NFSVENDA) = 22 and"
                  " (select FK_OPNOTAFISCAL from NOTAFISCALSAIDA where PK = P.FK_NFSSERVICO) = 23"),
            "1");
  // Read without a filter, so this must run before another serial number is stored: the longer
  // test below calls this function before it sends FUR-780 back.
  EXPECT_EQ(Valor("select NUMEROSERIE from NUMEROSERIEPRODUTO"), "FUR-777");
}

TEST_F(FaturaPedidoManutencao, TresNotasNumaTransacao) { TresNotasFatPed(*this); }

// The same through the real server on 127.0.0.1.
TEST_F(FaturaPedidoManutencaoPeloServidor, TresNotasNumaTransacao) {
  // Stops the test if the session is not on TCP; otherwise it would pass while merely repeating
  // the one above.
  ASSERT_TRUE(Sessao.PorTcp());
  TresNotasFatPed(*this);
}

// The database refusing the service invoice, the third: none of the three
// invoices and no link are kept, and the form keeps the order.
TEST_F(FaturaPedidoManutencao, FalhaNaTerceiraNotaNaoGuardaNenhuma) {
  // The exception is created before the trigger that names it. The trigger refuses only an invoice
  // with NOTASERVICO 'S', so the return and the sale are inserted first and there is something to
  // undo; refusing every invoice would stop at the first and prove nothing about the other two.
  Sessao.Executa({"create exception E_TESTEFATPED 'nota de servico recusada'",
                  "create trigger T_TESTEFATPED for NOTAFISCALSAIDA before insert as"
                  " begin if (new.NOTASERVICO = 'S') then exception E_TESTEFATPED; end"});
  NaTela([&](TFaturaPedidoManutencao& T) {
    Preenche(T);
    DriverFatPed::Clica(ControleDoForm(T, "BtnConfirma"));
    // The order is still chosen, where a successful save would have left the field null.
    EXPECT_EQ(T.DataSet().FieldByName("FK_PedidoManutencao").AsInteger(), 70);
  });
  // The one invoice left is the seeded 900.
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "1");
  EXPECT_EQ(Valor("select count(*) from ITENSNOTAFISCALSAIDA"), "0");
  // In SQL a sum with a null is null, so each link is turned into 0 first; with keys above zero, a
  // total of 0 means that none of the three links was kept.
  EXPECT_EQ(Valor("select coalesce(FK_NFSREMESSA, 0) + coalesce(FK_NFSVENDA, 0) + coalesce(FK_NFSSERVICO, 0)"
                  " from PRODUTOSEMMANUTENCAO where PK = 80"),
            "0");
  // Still 3, the status seeded in the order's history.
  EXPECT_EQ(Valor("select FK_STATUS from P_STATUSATUALPEDIDOMANUT(70)"), "3");
}

// A cancelled order offers only the return; an order sent back offers the
// sale and the service, as they were left; an enabled box keeps its state;
// without the drill's serial number the return is refused, and unchecked its
// tab is cleared and disabled.
TEST_F(FaturaPedidoManutencao, CaixasSeguemAsNotasQueFaltam) {
  // Taken away before the form opens; it matters only when the return is confirmed further down.
  Sessao.Executa({"update PRODUTOSEMMANUTENCAO set NUMERODESERIE = null where PK = 80"});
  NaTela([&](TFaturaPedidoManutencao& T) {
    DigitaNoForm(T, "DbLCBPedido", "16", "MMDescricaoProduto");
    // Order 71 is cancelled: the sale and the service are both unchecked and disabled.
    EXPECT_EQ(Caixas(T), "+S-N-N");
    DigitaNoForm(T, "DbLCBPedido", "17", "MMDescricaoProduto");
    // Order 72 already has its return invoice 900, so that box is unchecked and disabled. The
    // other two are enabled again but stay "N", as order 71 left them: enabling a box does not
    // check it.
    EXPECT_EQ(Caixas(T), "-N+N+N");
    for (const char* C : {"CBVenda", "CBServico"}) Marca(T, C);
    EXPECT_EQ(Caixas(T), "-N+S+S");
    Preenche(T);
    // Order 70 lacks all three invoices, so the return is enabled again, still "N" from order 72,
    // while the sale and the service keep the "S" just clicked.
    EXPECT_EQ(Caixas(T), "+N+S+S");
    Marca(T, "CBRemessa");
    EXPECT_EQ(Caixas(T), "+S+S+S");
    const size_t Antes = Roteiro.Textos().size();
    // With the return checked and no serial number, the whole confirmation is refused, the sale
    // and the service included, as the count of invoices at the end shows.
    DriverFatPed::Clica(ControleDoForm(T, "BtnConfirma"));
    EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"Número de Série não definido no Pedido de Manutenção"}));
    // The second click unchecks the return; the 800.00 typed by Preenche is then zeroed and its
    // field disabled.
    Marca(T, "CBRemessa");
    EXPECT_FALSE(ControleDoForm(T, "ENValorUnitarioBruto").Enabled());
    EXPECT_TRUE(T.DataSet().FieldByName("ValorUnitarioBruto").AsBCD().EhZero());
  });
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "1");
}

// Without the sale or the return operation, or the station's series, the form is not shown.
TEST_F(FaturaPedidoManutencao, SemOperacoesOuSerieNaoAbre) {
  // The cases share one database and run in this order, so each command first gives back what the
  // case before took away: the second restores sale operation 22, the third return operation 21.
  // Otherwise an earlier lack would still hold and its message could come first. The third removes
  // the series from both places, the ini entry and FK_SERIENOTACAIXA.
  const struct {
    const char* Comando;
    int Serie;
    const char* Mensagem;
  } Casos[] = {{"update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = null", 40,
                "Operação de Nota Fiscal de Venda não definida."},
               {"update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 22, FK_OPNOTAFISCALREMESSA = null", 40,
                "Operação de Nota Fiscal de Remessa não definida."},
               {"update CONFIGURACAOLOJA set FK_OPNOTAFISCALREMESSA = 21, FK_SERIENOTACAIXA = null", 0,
                "Série de Nota Fiscal não definida."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    Sessao.Executa({C.Comando});
    GravaIniInteiro("Client", "SerieNota", C.Serie);
    RecarregaConfiguracaoLoja();
    // The windows and the messages add up over the cases, so both are compared with their counts
    // before the call.
    const size_t Mostrados = Janelas.Mostrados().size();
    const size_t Antes = Roteiro.Textos().size();
    // No action is registered for a window here, as none is expected to be shown.
    AbreFaturaPedidoManutencao(nullptr);
    EXPECT_EQ(Janelas.Mostrados().size(), Mostrados);
    EXPECT_EQ(Desde(Antes), (std::vector<std::string>{C.Mensagem}));
  }
}

// The road through the real server: the order under maintenance concluded on
// the execution form, then invoiced into its three invoices as worked above;
// and a cancelled quotation's drill sent back by its one return invoice of
// 250.00, the quotation no longer offered.
TEST_F(FaturaPedidoManutencaoPeloServidor, ExecucaoFaturamentoEOrcamentoCancelado) {
  ASSERT_TRUE(Sessao.PorTcp());
  // The seeded status 3 is deleted and order 70 goes back to statuses 1 and 2, so that the 3
  // asserted later can come only from the execution form. Quotation 60, of code 9, is cancelled by
  // its status 6 and has the drill FUR-780.
  Sessao.Executa(
      {"delete from HISTORICOPEDIDOMANUTENCAO where FK_PEDIDOMANUTENCAO = 70",
       "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
       " values (70, 1, '2026-03-02')",
       "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
       " values (70, 2, '2026-03-03')",
       "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (60, 1, 9, '2026-02-10')",
       "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO,"
       " DESCRICAOPRODUTO, NUMERODESERIE, GARANTIA) values (83, 60, 8, 36, 'FURADEIRA RECUSADA', 'FUR-780', 'N')",
       "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
       " values (60, 6, '2026-02-12')"});
  // A value other than mrOk, so that a form which does not open fails the assertion below.
  int Resultado = -1;
  Janelas.QuandoAbrir([&Resultado](TCustomForm& F) {
    auto& G = dynamic_cast<TKvRadioGroup&>(ControleDoForm(F, "RGSituacao"));
    // The button is found by its caption, so its position may change. If no caption matches,
    // nothing is clicked here, and the checks of the result and of status 3 are left to tell.
    for (int I = 0; I < G.ContaBotoes(); ++I)
      if (G.Items()[static_cast<size_t>(I)] == "Manutenção Concluída") DriverFatPed::Clica(*G.Botao(I));
    DriverFatPed::Clica(ControleDoForm(F, "BtnConfirma"));
    // Read inside the action, while the form certainly exists.
    Resultado = F.ModalResult();
  });
  AbreExecucaoServicoManutencao(nullptr, 70);
  ASSERT_EQ(Resultado, mrOk);
  // What TresNotasFatPed needs: with another status the boxes would not come as it expects.
  ASSERT_EQ(Valor("select FK_STATUS from P_STATUSATUALPEDIDOMANUT(70)"), "3");
  TresNotasFatPed(*this);

  bool Abriu = false;
  // NaTela cannot serve here, as it opens and casts to the order's form; the same steps are
  // written out for the quotation's form, the closing at the end included.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto& T = dynamic_cast<TFaturaOrcManutCancelados&>(F);
    DigitaNoForm(T, "DbLCBOrcamento", "9", "ENValorUnitarioBruto");
    DigitaNoForm(T, "ENValorUnitarioBruto", "250,00", "DBLCBTipoFrete");
    DriverFatPed::Clica(ControleDoForm(T, "BtnConfirma"));
    EXPECT_TRUE(T.DataSet().FieldByName("FK_OrcamentoManutencao").IsNull());
    // The code typed a second time leaves the field null, as the quotation now has its return
    // invoice.
    DigitaNoForm(T, "DbLCBOrcamento", "9", "ENValorUnitarioBruto");
    EXPECT_TRUE(T.DataSet().FieldByName("FK_OrcamentoManutencao").IsNull());
    F.Close();
  });
  AbreFaturaOrcManutCancelados(nullptr);
  EXPECT_TRUE(Abriu);
  // Reached from product row 83 through its link, so the three invoices saved before do not enter.
  // With quantity 1 and no freight typed, the total is the unit value, 250.00.
  EXPECT_EQ(Sessao.Linhas("select N.FK_OPNOTAFISCAL, N.TOTALNOTASAIDA, I.DESCRICAOPRODUTO, I.QUANTIDADEITEM"
                          " from PRODUTOSEMMANUTENCAO P join NOTAFISCALSAIDA N on N.PK = P.FK_NFSREMESSA"
                          " join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = N.PK where P.PK = 83"),
            (TLinhas{{"21", "250.00", "FURADEIRA RECUSADA", "1.000000"}}));
}

// Every box unchecked: the confirmation saves no invoice, changes no link
// and still clears the form.
TEST_F(FaturaPedidoManutencao, SemCaixasNadaGravaELimpa) {
  NaTela([&](TFaturaPedidoManutencao& T) {
    DigitaNoForm(T, "DbLCBPedido", "15", "MMDescricaoProduto");
    // All three start checked for order 70, so one click each turns them off.
    for (const char* C : {"CBRemessa", "CBVenda", "CBServico"}) Marca(T, C);
    EXPECT_EQ(Caixas(T), "+N+N+N");
    DriverFatPed::Clica(ControleDoForm(T, "BtnConfirma"));
    // Cleared as after a real save, so an empty form alone does not prove that an invoice was
    // stored; the two queries below settle it.
    EXPECT_TRUE(T.DataSet().FieldByName("FK_PedidoManutencao").IsNull());
  });
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "1");
  EXPECT_EQ(Valor("select coalesce(FK_NFSREMESSA, 0) + coalesce(FK_NFSVENDA, 0) + coalesce(FK_NFSSERVICO, 0)"
                  " from PRODUTOSEMMANUTENCAO where PK = 80"),
            "0");
}

namespace {

// The radio group's button of that caption clicked on the form.
void EscolheFatPed(TCustomForm& F, const std::string& Caption) {
  // The caption and the button share their index in the group. The first match is clicked and ends
  // the search; an unknown caption is reported as a failure with its text, but the caller's action
  // goes on.
  auto& G = dynamic_cast<TKvRadioGroup&>(ControleDoForm(F, "RGSituacao"));
  for (int I = 0; I < G.ContaBotoes(); ++I)
    if (G.Items()[static_cast<size_t>(I)] == Caption) return DriverFatPed::Clica(*G.Botao(I));
  ADD_FAILURE() << Caption;
}

}  // namespace

// The whole road through the real server, from a quotation of today of the
// brushes and the labour: diagnosed on the technical analysis, approved
// into an order, concluded on the execution form and invoiced: the sale of
// 100.00 and the service of 1,000.00 due 858.50 as worked above, the return
// of 800.00, and the quotation's and the order's statuses.
TEST_F(FaturaPedidoManutencaoPeloServidor, DoOrcamentoAnalisadoAteAsNotas) {
  ASSERT_TRUE(Sessao.PorTcp());
  // Quotation 65 has no discount, unlike order 70, so its sale will total 100.00 and not 90.00. It
  // starts at status 1 with no order of its own: the approval below has to make one.
  Sessao.Executa(
      {"insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER,"
       " NUMEROPARCELAS) values (7, 1, 7, 'A VISTA', 'S', 1)",
       "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, VALORDESCONTO, VALORLIQUIDO,"
       " PERCENTUALDESCONTO) values (65, 1, 20, current_date, 1100, 0, 1100, 0)",
       "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO,"
       " DESCRICAOPRODUTO, NUMERODESERIE, GARANTIA, FK_CONDICAOPAGAMENTO)"
       " values (85, 65, 8, 36, 'FURADEIRA ORCADA', 'FUR-790', 'N', 7)",
       "insert into ITENSORCAMENTOMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO,"
       " FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (95, 65, 1, 34, 5, 2, 50, 100)",
       "insert into ITENSORCAMENTOMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO,"
       " FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (96, 65, 2, 31, 5, 1, 1000, 1000)",
       "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
       " values (65, 1, current_date)"});
  int Resultado = -1;
  Janelas.QuandoAbrir([&Resultado](TCustomForm& F) {
    EscolheFatPed(F, "Diagnostico Concluido");
    auto* Laudo = dynamic_cast<TTabSheet*>(F.FindComponent("TabLaudoTecnico"));
    // A fatal assertion inside a lambda leaves only the lambda. Resultado then stays -1, and the
    // assertion after the form is what stops the test.
    ASSERT_NE(Laudo, nullptr);
    // The report's page is made the active one before anything is typed.
    Laudo->PageControl()->SetActivePage(Laudo);
    DigitaNoForm(F, "DbENQuantidadeDiasEntrega", "7", "DbMMLaudoTecnico");
    DigitaNoForm(F, "DbMMLaudoTecnico", "ESCOVAS GASTAS", "DbMMLaudoTecnico");
    DriverFatPed::Clica(ControleDoForm(F, "BtnConfirma"));
    Resultado = F.ModalResult();
  });
  AbreLancaAnaliseTecnicaOrcManut(nullptr, 65);
  ASSERT_EQ(Resultado, mrOk);
  // Each stage is checked before the next form opens, so a failure is reported at the stage where
  // it arose.
  ASSERT_EQ(Valor("select FK_STATUS from P_STATUSATUALORCAMENTOMANUT(65)"), "3");

  // Reset before each form; the mrOk of the form before would otherwise satisfy the assertion even
  // if this one did not open.
  Resultado = -1;
  Janelas.QuandoAbrir([&Resultado](TCustomForm& F) {
    auto& G = dynamic_cast<TKvDbRadioGroup&>(ControleDoForm(F, "RGSituacao"));
    const auto& Valores = G.Values();
    // This group stores values, so the button is found by the value "5" and not by its caption.
    // The position in Values is the button's index: were "5" second in the list, Botao(1) would be
    // clicked.
    const auto Botao = std::find(Valores.begin(), Valores.end(), "5");
    ASSERT_NE(Botao, Valores.end());
    DriverFatPed::Clica(*G.Botao(static_cast<int>(Botao - Valores.begin())));
    DriverFatPed::Pressiona(Teclas::VK_TAB);
    DriverFatPed::Clica(ControleDoForm(F, "BtnConfirma"));
    Resultado = F.ModalResult();
  });
  AbreAprovacaoOrcManutencao(nullptr, 65);
  ASSERT_EQ(Resultado, mrOk);
  // The approval gives the new order its key, so it is found as the one that is not among the
  // three seeded.
  const std::string Pedido = Valor("select PK from PEDIDOMANUTENCAO where PK not in (70, 71, 72)");
  // Checked before the text goes to std::stoi, which throws on a text that is not a number.
  ASSERT_NE(Pedido, "nenhuma");

  Resultado = -1;
  Janelas.QuandoAbrir([&Resultado](TCustomForm& F) {
    EscolheFatPed(F, "Manutenção Concluída");
    DriverFatPed::Clica(ControleDoForm(F, "BtnConfirma"));
    Resultado = F.ModalResult();
  });
  AbreExecucaoServicoManutencao(nullptr, std::stoi(Pedido));
  ASSERT_EQ(Resultado, mrOk);
  ASSERT_EQ(Valor("select FK_STATUS from P_STATUSATUALPEDIDOMANUT(" + Pedido + ")"), "3");

  // The invoicing form is driven by the order's code, while the execution form took its key; both
  // are read back from the database, as neither is known beforehand.
  const std::string Codigo = Valor("select CODIGO from PEDIDOMANUTENCAO where PK = " + Pedido);
  NaTela([&](TFaturaPedidoManutencao& T) {
    // Written out instead of calling Preenche, which would choose order 15.
    DigitaNoForm(T, "DbLCBPedido", Codigo, "MMDescricaoProduto");
    // The description given to the quotation's product arrives here through the order made from
    // it.
    EXPECT_EQ(T.DataSet().FieldByName("DescricaoProduto").AsString(), "FURADEIRA ORCADA");
    DigitaNoForm(T, "ENValorUnitarioBruto", "800,00", "DBLCBTipoFreteRemessa");
    const size_t Antes = Roteiro.Textos().size();
    DriverFatPed::Clica(ControleDoForm(T, "BtnConfirma"));
    EXPECT_EQ(Desde(Antes), std::vector<std::string>{});
  });
  // The union gathers the three links of product row 85, the row first seeded under the quotation,
  // so other invoices such as 900 are left out. The service is due 1,000.00 - 30.00 - 15.00 -
  // 46.50 - 50.00 = 858.50.
  EXPECT_EQ(Sessao.Linhas("select N.FK_OPNOTAFISCAL, N.TOTALMERCADORIAS, N.VALORSERVICO, N.TOTALNOTASAIDA"
                          " from NOTAFISCALSAIDA N where N.PK in (select P.FK_NFSREMESSA from PRODUTOSEMMANUTENCAO P"
                          " where P.PK = 85 union select P.FK_NFSVENDA from PRODUTOSEMMANUTENCAO P where P.PK = 85"
                          " union select P.FK_NFSSERVICO from PRODUTOSEMMANUTENCAO P where P.PK = 85) order by N.PK"),
            (TLinhas{{"21", "800.00", "0.00", "800.00"},
                     {"22", "100.00", "0.00", "100.00"},
                     {"23", "0.00", "1000.00", "858.50"}}));
  EXPECT_EQ(Valor("select NUMEROSERIE from NUMEROSERIEPRODUTO"), "FUR-790");
}
