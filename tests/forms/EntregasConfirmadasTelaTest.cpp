// The cancellation and the invoicing of confirmed deliveries driven by keys
// and clicks over a real database, in the session and through the real
// server on 127.0.0.1. Order 501 (item 11 of 10 units at 10,00) is confirmed
// for 4 on 05/01/2027 (seller record 5) and for 3 on 08/01/2027 (record 6),
// 3 still pending; order 502 (item 21 of 10 at 10,00) for all 10 (record 7).
// The customer's fiscal message "Para [[UFDESTINATARIO]] motivo
// [[CODIGOMOTIVOISENCAOICMS]] tributos [[VALORTOTALIMPOSTOS]] difal
// [[VALORICMSINTERESTUFDESTINO]]" is expanded by its billing state (SP), its
// own exemption reason (key 3, code 2) and the invoice's totals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverConfirmadas = TDriverSemJanela;

// The list puts a row ahead of the rows that name its key in an FK_ column: customer, then orders,
// items, seller records and deliveries. A new row has to keep that order. Keys used but not
// inserted here, such as company 1 or order status 2, have to exist in the database already.
std::vector<std::string> PedidosComEntregasConfirmadas() {
  // The state is found by its abbreviation, so the script does not depend on the key that ESTADOS
  // gives it.
  const std::string SP = "(select PK from ESTADOS where SIGLAESTADOS = 'SP')";
  // Several values here come back in the assertions: the reason's code 2 (not its key 3) appears
  // in the expanded message, ULTIMONUMERO 51 is the number expected on the first invoice, and the
  // seller's code 70 is what the list shows.
  std::vector<std::string> C{
      "insert into MOTIVOISENCAOICMS (PK, CODIGO, DESCRICAO) values (3, 2, 'OUTROS')",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
      " FK_ESTADOS, CODIGOMUNICIPIO) values (10, 10, 1, 'RUA UM', '1', 'CENTRO', 'CAMPINAS', '13010-000', " +
          SP + ", 3509502)",
      "insert into CLIENTES (PK, FK_ENTIDADES, FK_MOTIVOISENCAOICMS, MENSAGEMFISCAL)"
      " values (10, 10, 3, 'Para [[UFDESTINATARIO]] motivo [[CODIGOMOTIVOISENCAOICMS]]"
      " tributos [[VALORTOTALIMPOSTOS]] difal [[VALORICMSINTERESTUFDESTINO]]')",
      "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO) values (1, 1, 1, 'VENDA', 'S')",
      "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO) values (1, 1, '5.101', 'S')",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (1, 'UN')",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (1, 'P1', 'PRODUTO', 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (101, 1, 'P1')",
      "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO, ATIVO)"
      " values (1, 1, 1, 'SERIE 1', 'S', 51, 'S')",
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_SERIENOTACAIXA) values (1, 1, 1)"
      " matching (FK_EMPRESAS)",
      "insert into VENDEDOR (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (7, 70, 'ANA', 1)"};
  // Keys and numbers are made by joining text, not by adding: P = 2 gives order key 2, number 50 +
  // 2 = "502" and item key 2 + 1 = "21". This pattern suits one-digit values of P.
  for (const int P : {1, 2}) {
    const std::string Pk = std::to_string(P);
    C.push_back(
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
        " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO, DATAEMISSAO, TOTALLIQUIDO) values (" +
        Pk + ", 1, 10, 1, 50" + Pk + ", 2, 'N', '2027-01-04', 100)");
    // 10 units at 10 give the item's 100, the same as the order's TOTALLIQUIDO.
    C.push_back(
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
        " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL, DESCRICAOPRODUTO)"
        " values (" +
        Pk + "1, " + Pk + ", 1, 101, 1, 1, 10, 10, 10, 100, 'PRODUTO')");
  }
  // One line makes a seller record, its commission row under the same key, and one confirmed
  // delivery. For item 11 the quantities are 4 + 3 = 7, which leaves 3 of its 10 for the pending
  // delivery 904.
  struct {
    int Registro, Pedido, Entrega, Item, Quantidade;
    const char* Data;
  } const Confirmadas[] = {
      {5, 1, 901, 11, 4, "2027-01-05"}, {6, 1, 902, 11, 3, "2027-01-08"}, {7, 2, 903, 21, 10, "2027-01-05"}};
  for (const auto& E : Confirmadas) {
    const std::string R = std::to_string(E.Registro);
    C.push_back(
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO,"
        " VALORCOMISSAO) values (" +
        R + ", " + std::to_string(E.Pedido) + ", 7, 2, 1)");
    C.push_back(
        "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, BASECOMISSAO,"
        " PERCENTUALCOMISSAO, VALORCOMISSAO) values (" +
        R + ", " + R + ", " + std::to_string(E.Item) + ", 50, 2, 1)");
    // The delivery goes in after the seller record it points to. CODIGOENTREGA is the key less
    // 900, so 901 to 903 become 1 to 3 and the pending 904 follows as 4.
    C.push_back(
        "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
        " DATAPREVISTA, ENTREGACONFIRMADA, DATACONFIRMACAO, FK_VENDEDORPEDIDOVENDA) values (" +
        std::to_string(E.Entrega) + ", " + std::to_string(E.Item) + ", " + std::to_string(E.Entrega - 900) + ", " +
        std::to_string(E.Quantidade) + ", '2027-01-20', 'S', '" + E.Data + "', " + R + ")");
  }
  // ENTREGACONFIRMADA is left out on purpose of the column list: the tests read this row back as
  // "904:N:-:0", so they count on the database filling in 'N'.
  C.push_back(
      "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
      " DATAPREVISTA) values (904, 11, 4, 3, '2027-01-20')");
  return C;
}

// The parameter picks the transport, so the same test bodies check the forms in the session and
// over TCP. The helpers read the screen and the database separately, which lets a test compare
// what the form shows with what was really written.
class EntregasConfirmadasTela : public ::testing::TestWithParam<TTransporte> {
protected:
  void SetUp() override {
    // The TCP connection is made before any data is loaded. A failed ASSERT here ends SetUp, and
    // GoogleTest then skips the test body.
    if (GetParam() == TTransporte::Tcp) {
      ASSERT_TRUE(Sessao.PorTcp());
    }
    Sessao.Executa(PedidosComEntregasConfirmadas());
    // This comes after the inserts because they change CONFIGURACAOLOJA, including the invoice
    // series that the invoicing uses.
    RecarregaConfiguracaoLoja();
  }

  // The caller owns the form, so it outlives its own closing and a test can still ask for
  // Visible() afterwards. EXPECT is used because ASSERT cannot be used in a function that returns
  // a value.
  std::unique_ptr<TTelaGenerica> Abre(const char* Classe) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse(Classe).Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  // Checks that the control exists and is enabled before clicking, so a disabled button is
  // reported by name. A failed ASSERT leaves this helper but not the test that called it.
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* B = DriverConfirmadas::Procura<TControl>(Form, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    ASSERT_TRUE(B->Enabled()) << Nome;
    DriverConfirmadas::Clica(*B);
  }
  // Gives the form's own dataset, not a copy: moving its cursor moves the current row of the grid,
  // which the tests use to choose the row a key or double click acts on.
  static TClientDataSet& Linhas(const TComponent& F) {
    return *DriverConfirmadas::Procura<TKvDbGrid>(F, "DBGItens")->DataSource()->DataSet();
  }
  // The rows listed, "X" before a marked one: code, name and date shown.
  static std::string Listadas(const TComponent& F) {
    TClientDataSet& D = Linhas(F);
    // A closed dataset gets its own word so that it cannot be confused with an open list without
    // rows, which gives an empty text.
    if (!D.Active()) return "fechada";
    std::string R;
    // The loop below leaves the cursor at the end, so the position is kept and put back. Without
    // that, a key pressed after a call to Listadas would act on another row. A position of 0 or
    // less means there is no row to return to.
    const int Atual = D.RecNo();
    for (D.First(); !D.Eof(); D.Next())
      R += (R.empty() ? "" : " ") + std::string(D.FieldByName("CalcMarcado").AsString() == "X" ? "X" : "") +
           D.FieldByName("CODIGO").AsString() + "/" + D.FieldByName("DATACONFIRMACAO").DisplayText();
    if (Atual > 0) D.SetRecNo(Atual);
    return R;
  }
  // The button clicked, its wait window run at once and its text kept.
  void ClicaAguardando(TTelaGenerica& F, const char* Botao) {
    // The handler is set before the click because the wait window opens during it. Firing the
    // timer by hand runs the work without real waiting. The cast is to a reference, so a window of
    // another class throws std::bad_cast instead of passing unnoticed.
    Janelas.QuandoAbrir([this](TCustomForm& Espera) {
      TextoEspera = dynamic_cast<TLibAguardeProcessando&>(Espera).LblMsg->Caption();
      TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara();
    });
    Clica(F, Botao);
  }
  // Types the number the user sees, 501, and not the order's key, 1.
  void Pesquisa(TTelaGenerica& F, const std::string& Pedido) {
    DigitaNoForm(F, "DbLCBPedidoVenda", Pedido, "BtnPesquisa");
    ClicaAguardando(F, "BtnPesquisa");
  }
  // Returns just the messages shown since the previous call, each followed by "|", and marks them
  // as read. Two calls in a row therefore give the text and then "", so a test that needs the text
  // twice has to keep it.
  std::string Mensagens() {
    std::string Textos;
    for (size_t I = FLidas; I < Roteiro.Mostradas().size(); ++I) Textos += Roteiro.Mostradas()[I].Texto + "|";
    FLidas = Roteiro.Mostradas().size();
    return Textos;
  }
  // The deliveries: key, flag, confirmation date and seller record.
  std::string Entregas() {
    // Each nullable column goes through coalesce because joining a null with || makes the whole
    // text null, and list() would then drop the delivery. A pending one reads "904:N:-:0", a
    // confirmed one "901:S:2027-01-05:5". The ordered inner select keeps the text comparable.
    return Sessao.Valor(
        "select list(PK || ':' || ENTREGACONFIRMADA || ':' || coalesce(DATACONFIRMACAO, '-') || ':' ||"
        " coalesce(FK_VENDEDORPEDIDOVENDA, 0), ' ') from (select * from ENTREGAPEDIDOVENDA order by PK)");
  }
  // Gives the seller records still present, each with its number of commission rows: "5:1 6:1 7:1"
  // before any cancellation. A deleted record drops out of the list.
  std::string Registros() {
    return Sessao.Valor(
        "select list(V.PK || ':' || (select count(*) from ITENSVENDEDORPEDIDO I"
        " where I.FK_VENDEDORPEDIDOVENDA = V.PK), ' ') from (select PK from VENDEDORPEDIDOVENDA"
        " order by PK) V");
  }
  // What the confirmation's search offers of the company as pending.
  std::string PendentesDaConfirmacao() {
    // Goes straight to the provider, without a form, so the answer does not depend on what a
    // screen filters. The connection is declared before the dataset that points to it and so is
    // destroyed after it.
    TKvSharedConnection Conexao;
    Conexao.ChildName = "DMManPrazoEntraga";
    Conexao.ParentConnection = &DMClient()->SCGeralLoja;
    TKvClientDataSet D;
    D.RemoteServer = &Conexao;
    D.ProviderName = "dspConfirmaPrazo";
    // The parameters come from the provider, so they are fetched before ParamByName looks them up.
    D.FetchParams();
    // Zero in the keys and dates narrows nothing: with the company alone given, the search is
    // expected to answer the pending deliveries of the whole company.
    for (const char* Nome : {"iFK_GradeProduto", "iFk_Pedido", "iFK_Entidade"})
      D.Params.ParamByName(Nome).Value = TValor::Inteiro32(0);
    D.Params.ParamByName("iFK_Empresa").Value = TValor::Inteiro32(1);
    D.Params.ParamByName("DataInicial").Value = TValor::Data(0);
    D.Params.ParamByName("DataFinal").Value = TValor::Data(0);
    D.Open();
    std::string R;
    for (D.First(); !D.Eof(); D.Next()) R += (R.empty() ? "" : " ") + D.FieldByName("PK").AsString();
    D.Close();
    return R;
  }

  // Sessao is declared first, so it is built before the window driver and the message script and
  // destroyed after them.
  TSessaoTelas Sessao{"ADMINISTRADOR", GetParam()};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  size_t FLidas = 0;
  std::string TextoEspera;
};

// One row per seller record and date, all marked; "-" unmarks all and
// "&Confirma" then does nothing; "+" and Space mark again; the confirmation
// deletes both records with their commission rows, the deliveries pending
// again and offered by the confirmation's search; order 502 untouched.
TEST_P(EntregasConfirmadasTela, CancelaAsConfirmacoesMarcadas) {
  auto F = Abre("TCancelamentoPrazoEntrega");
  EXPECT_TRUE(DriverConfirmadas::Procura<TControl>(*F, "PSelecao")->Enabled());
  EXPECT_FALSE(DriverConfirmadas::Procura<TControl>(*F, "BtnConfirma")->Enabled());
  Pesquisa(*F, "501");
  EXPECT_EQ(TextoEspera, "Buscando Itens para entrega.");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_EQ(Listadas(*F), "X70/05/01/27 X70/08/01/27");
  EXPECT_FALSE(DriverConfirmadas::Procura<TControl>(*F, "PSelecao")->Enabled());
  // The search leaves the focus on the grid, so the keypad minus below reaches it without a click.
  EXPECT_EQ(F->ActiveControl(), DriverConfirmadas::Procura<TControl>(*F, "DBGItens"));
  DriverConfirmadas::Pressiona(Teclas::VK_SUBTRACT);
  EXPECT_EQ(Listadas(*F), "70/05/01/27 70/08/01/27");
  // Taken while nothing is marked, to prove that the confirmation without marks writes nothing.
  const std::string Antes = Entregas();
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_EQ(Listadas(*F), "70/05/01/27 70/08/01/27");
  EXPECT_EQ(Entregas(), Antes);
  DriverConfirmadas::Pressiona(Teclas::VK_ADD);
  // Space goes to the focused control, and the last control clicked was the BtnConfirma button, so
  // the grid is clicked first.
  DriverConfirmadas::Clica(*DriverConfirmadas::Procura<TControl>(*F, "DBGItens"));
  // Fixes the row that Space toggles, the one of 05/01. Listadas puts the cursor back, so the
  // second Space reaches the same row and restores its mark.
  Linhas(*F).First();
  DriverConfirmadas::Pressiona(' ');
  EXPECT_EQ(Listadas(*F), "70/05/01/27 X70/08/01/27");
  DriverConfirmadas::Pressiona(' ');
  EXPECT_EQ(Listadas(*F), "X70/05/01/27 X70/08/01/27");
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_EQ(Listadas(*F), "fechada");
  EXPECT_TRUE(DriverConfirmadas::Procura<TControl>(*F, "PSelecao")->Enabled());
  // Deleting records 5 and 6 is seen from the deliveries' side: flag back to N, date and seller
  // record cleared. Delivery 903 keeps its own.
  EXPECT_EQ(Entregas(), "901:N:-:0 902:N:-:0 903:S:2027-01-05:7 904:N:-:0");
  EXPECT_EQ(Registros(), "7:1");
  // 901 and 902 join 904, which was pending from the start; 903 stays out because it is still
  // confirmed.
  EXPECT_EQ(PendentesDaConfirmacao(), "901 902 904");
}

// One of the two rows unmarked by a double click: only its record stays;
// the database refusing the delete brings the rows back with their marks,
// and once it accepts a second "&Confirma" deletes once.
TEST_P(EntregasConfirmadasTela, FalhaAoExcluirVoltaAsLinhasMarcadas) {
  // The refusal holds while the table RECUSA_TESTE has a row.
  Sessao.Executa({"create table RECUSA_TESTE (N integer)", "grant all on RECUSA_TESTE to public",
                  "insert into RECUSA_TESTE (N) values (1)", "create exception E_CANCELA_TESTE 'recusada'",
                  "grant usage on exception E_CANCELA_TESTE to public",
                  "create trigger T_CANCELA_TESTE for VENDEDORPEDIDOVENDA before delete position 10 as"
                  " begin if (exists (select 1 from RECUSA_TESTE)) then exception E_CANCELA_TESTE; end"});
  auto F = Abre("TCancelamentoPrazoEntrega");
  Pesquisa(*F, "501");
  auto* Grade = DriverConfirmadas::Procura<TKvDbGrid>(*F, "DBGItens");
  DriverConfirmadas::Clica(*Grade);
  Linhas(*F).First();
  // The handler is called directly with the grid as sender. It toggles the current row, hence the
  // First() before it.
  Grade->OnDblClick(Grade);
  EXPECT_EQ(Listadas(*F), "70/05/01/27 X70/08/01/27");
  const std::string Antes = Entregas();
  Clica(*F, "BtnConfirma");
  const std::string Recusa = Mensagens();
  // Searches for the exception's text instead of comparing the whole message, since the database
  // adds its own words around it.
  EXPECT_NE(Recusa.find("recusada"), std::string::npos) << Recusa;
  EXPECT_EQ(Listadas(*F), "70/05/01/27 X70/08/01/27");
  EXPECT_EQ(Entregas(), Antes);
  // Record 6 still has its commission row, so the refused delete left no half-done work.
  EXPECT_EQ(Registros(), "5:1 6:1 7:1");
  // Emptying the table lifts the refusal while the trigger stays in place. The form is not
  // searched again, so the second click works from the rows and marks it kept.
  Sessao.Executa({"delete from RECUSA_TESTE"});
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_EQ(Listadas(*F), "fechada");
  // Record 5 was unmarked, so 901 stays confirmed and just 902 of record 6 goes back to pending.
  EXPECT_EQ(Entregas(), "901:S:2027-01-05:5 902:N:-:0 903:S:2027-01-05:7 904:N:-:0");
  EXPECT_EQ(Registros(), "5:1 7:1");
}

// One seller record confirmed on two dates lists two rows of its key; both
// marked, it is deleted once.
TEST_P(EntregasConfirmadasTela, RegistroDeDuasDatasExcluidoUmaVez) {
  // Delivery 902 is moved to record 5 before record 6 is deleted. Record 5 then covers both 05/01
  // and 08/01, which gives two listed rows with one key.
  Sessao.Executa({"update ENTREGAPEDIDOVENDA set FK_VENDEDORPEDIDOVENDA = 5 where PK = 902",
                  "delete from VENDEDORPEDIDOVENDA where PK = 6"});
  auto F = Abre("TCancelamentoPrazoEntrega");
  Pesquisa(*F, "501");
  EXPECT_EQ(Listadas(*F), "X70/05/01/27 X70/08/01/27");
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_EQ(Listadas(*F), "fechada");
  // The single delete frees both deliveries, although they were confirmed on different dates.
  EXPECT_EQ(Entregas(), "901:N:-:0 902:N:-:0 903:S:2027-01-05:7 904:N:-:0");
  EXPECT_EQ(Registros(), "7:1");
}

// An order with nothing confirmed: the message, back to the selection;
// "C&ancela" returns to it without writing; Esc closes from the list.
TEST_P(EntregasConfirmadasTela, SemConfirmadasCancelaEEsc) {
  Sessao.Executa(
      {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
       " values (3, 1, 503, 2)"});
  auto F = Abre("TCancelamentoPrazoEntrega");
  Clica(*F, "BtnPesquisa");
  EXPECT_EQ(Mensagens(), "Não existem itens com Entrega Confirmada.|");
  EXPECT_EQ(Listadas(*F), "fechada");
  EXPECT_TRUE(DriverConfirmadas::Procura<TControl>(*F, "PSelecao")->Enabled());
  Pesquisa(*F, "502");
  EXPECT_EQ(Listadas(*F), "X70/05/01/27");
  Clica(*F, "BtnCancela");
  EXPECT_EQ(Listadas(*F), "fechada");
  EXPECT_TRUE(DriverConfirmadas::Procura<TControl>(*F, "PSelecao")->Enabled());
  // The cancel closed the list, so the order is searched again to have Esc pressed with rows on
  // screen.
  Pesquisa(*F, "502");
  DriverConfirmadas::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(F->Visible());
  EXPECT_EQ(Mensagens(), "");
  EXPECT_EQ(Registros(), "5:1 6:1 7:1");
}

// The invoicing: order 501's 7 confirmed units (70,00) and order 502's 10
// (100,00) invoiced as 51 and 52 with their messages expanded, the orders
// partly and wholly invoiced, the form closed; a second run makes nothing.
TEST_P(EntregasConfirmadasTela, FaturaAsEntregasConfirmadasComAsMensagens) {
  auto F = Abre("TFaturaEntregasConfirmadas");
  EXPECT_EQ(DriverConfirmadas::Procura<TLabel>(*F, "LbPergunta")->Caption(),
            "Confirma Fatura de Entregas Confirmadas ?");
  ClicaAguardando(*F, "BtnConfirma");
  EXPECT_EQ(TextoEspera, "Faturando Entregas Confirmadas.");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_FALSE(F->Visible());
  // The deliveries of 4 and 3 come out as one invoice item of 7 x 10,00 = 70,00; the pending 3 are
  // left out. The text shows each placeholder replaced: SP from the address, 2 from the reason's
  // code and the two totals at 0.00.
  EXPECT_EQ(Sessao.Linhas("select N.CODIGONOTA, I.QUANTIDADEITEM, I.VALORTOTAL, N.TOTALNOTASAIDA, N.MENSAGEMFISCAL"
                          " from NOTAFISCALSAIDA N join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = N.PK"
                          " order by N.CODIGONOTA"),
            (TLinhas{{"51", "7.000000", "70.00", "70.00", "Para SP motivo 2 tributos 0.00 difal 0.00"},
                     {"52", "10.000000", "100.00", "100.00", "Para SP motivo 2 tributos 0.00 difal 0.00"}}));
  // Order 501 goes to 6 because 3 of its 10 units are not invoiced; order 502, with all 10, goes
  // to 5.
  EXPECT_EQ(Sessao.Valor("select list(FK_SITUACAOPEDIDO, ' ') from (select FK_SITUACAOPEDIDO from PEDIDOVENDA"
                         " order by PK)"),
            "6 5");
  // A new form is opened because the first one closed itself. The confirmed deliveries are still
  // flagged but already invoiced, so the count must stay at 2.
  auto G = Abre("TFaturaEntregasConfirmadas");
  Clica(*G, "BtnConfirma");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_FALSE(G->Visible());
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "2");
}

// The message save refused: no invoice left, the deliveries and orders as
// they were; "C&ancela" closes making nothing.
TEST_P(EntregasConfirmadasTela, MensagensRecusadasNaoDeixamNota) {
  // The trigger refuses just an update that changes the message; "is distinct from" also counts a
  // change from null to a text. Inserting the invoice passes, so the failure comes after the
  // invoice exists, which is the case under test.
  Sessao.Executa({"create exception E_MENSAGEM_TESTE 'mensagem recusada'",
                  "grant usage on exception E_MENSAGEM_TESTE to public",
                  "create trigger T_MENSAGEM_TESTE for NOTAFISCALSAIDA before update position 10 as"
                  " begin if (new.MENSAGEMFISCAL is distinct from old.MENSAGEMFISCAL) then"
                  " exception E_MENSAGEM_TESTE; end"});
  auto C = Abre("TFaturaEntregasConfirmadas");
  Clica(*C, "BtnCancela");
  EXPECT_FALSE(C->Visible());
  const std::string Antes = Entregas();
  auto F = Abre("TFaturaEntregasConfirmadas");
  Clica(*F, "BtnConfirma");
  const std::string Recusa = Mensagens();
  EXPECT_NE(Recusa.find("mensagem recusada"), std::string::npos) << Recusa;
  // Unlike the cancellation form, which keeps its rows after a refusal, this one closes.
  EXPECT_FALSE(F->Visible());
  // The invoice had been inserted when its message was refused, so a count of 0 shows that it was
  // undone and not merely left without a message.
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTREGAPEDVENDAREALIZADO"), "0");
  // Both orders are still in status 2, the one they were created with. With equal values the order
  // of the list does not matter.
  EXPECT_EQ(Sessao.Valor("select list(FK_SITUACAOPEDIDO, ' ') from PEDIDOVENDA"), "2 2");
  EXPECT_EQ(Entregas(), Antes);
}

// The two instantiations run each TEST_P above once per transport, and their prefixes tell in the
// test's name which one failed.
INSTANTIATE_TEST_SUITE_P(NaSessao, EntregasConfirmadasTela, ::testing::Values(TTransporte::Padrao));
INSTANTIATE_TEST_SUITE_P(PeloServidor, EntregasConfirmadasTela, ::testing::Values(TTransporte::Tcp));

// Nothing confirmed: the procedure answers no row, no message is read, and
// the form closes.
TEST(EntregasConfirmadasSemNada, FaturaSemConfirmadasFechaSemLerMensagens) {
  // Built without the fixture, so none of its orders or deliveries are loaded.
  TSessaoTelas Sessao("ADMINISTRADOR", TTransporte::Local);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> F(TelaDaClasse("TFaturaEntregasConfirmadas").Fabrica(nullptr));
  ASSERT_TRUE(F->Abre(0));
  F->Show();
  DriverConfirmadas::Clica(*DriverConfirmadas::Procura<TControl>(*F, "BtnConfirma"));
  EXPECT_FALSE(F->Visible());
  EXPECT_TRUE(Roteiro.Mostradas().empty());
  // Makes sure the invoicing really was requested. Without it, the check that no message was read
  // would also pass if the button did nothing.
  bool Gerou = false;
  for (const std::string& Pedido : Sessao.Pedidos()) {
    EXPECT_EQ(Pedido.find("dspCalculaMensagens"), std::string::npos) << Pedido;
    Gerou = Gerou || Pedido == "GetRecords dspGeraNotas";
  }
  EXPECT_TRUE(Gerou);
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "0");
}

// A user without the forms' access right, the supervisor's consent
// declined: no screen and nothing read of their module.
TEST(EntregasConfirmadasSemDireito, NadaLidoDoModulo) {
  TSessaoTelas Sessao("SEMACESSO", TTransporte::Local);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  for (const char* Rotina : {"AbreCancelamentoPrazoEntrega", "AbreFaturaEntregasConfirmadas"}) {
    SCOPED_TRACE(Rotina);
    // Counted before each routine, so exactly one new window is allowed: a form opened besides the
    // access error would make it two. The ASSERT also guarantees that back() has an element.
    const size_t Antes = Janelas.Mostrados().size();
    AbreRotina(Rotina, nullptr, {});
    ASSERT_EQ(Janelas.Mostrados().size(), Antes + 1);
    EXPECT_EQ(Janelas.Mostrados().back().Classe, "TLibMsgErroDireito");
  }
  for (const std::string& Pedido : Sessao.Pedidos())
    EXPECT_EQ(Pedido.find("DMManPrazoEntraga"), std::string::npos) << Pedido;
  // An empty request log would let the loop above pass without checking anything.
  EXPECT_FALSE(Sessao.Pedidos().empty());
}

}  // namespace
