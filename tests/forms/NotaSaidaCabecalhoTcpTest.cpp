// The outgoing invoice's header typed through a real server on 127.0.0.1:
// a sequential NF-e series registered on its screen, a customer of another
// state and a product made by their registrations, an invoice whose
// operation names a nature by the customer's place; the customer, operation,
// price table and both messages with macros typed, an item typed by its
// code, saved; then the digital authentication of the stored invoice made
// as the counter sale makes it. Each step read back from the database.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "regras/faturamento/RotinasNota.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverCabecalhoTcp = TDriverSemJanela;

// Company 1 in SP; operation 20 (a sale) whose local nature is 5.102 (51)
// and interstate one 6.102 (61); price tables 30 and 31; a calculated
// message (60) and a fiscal one (62) with macros; NCM 8708.29.99.
class NotaSaidaCabecalhoPeloServidor : public ::testing::Test {
protected:
  // Builds the data the typed invoice depends on. The company's state and the operation's natures
  // decide the item's nature, the two price tables decide its price, and the macros of messages 60
  // and 62 are expanded into the invoice's text.
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL)"
        " values (51, 1, '5.102', 'VENDA', 'S', 'S')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL)"
        " values (61, 1, '6.102', 'VENDA FORA DO ESTADO', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, RECALCULOAUTOMATICOIMPOSTOS, FK_NATUREZALOCAL,"
        " FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB)"
        " values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 'N', 51, 51, 51, 61, 61)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATIVO)"
        " values (30, 30, 'VAREJO', 1, 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATIVO)"
        " values (31, 31, 'ATACADO', 1, 'S')",
        "insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAOREDUZIDA, DESCRICAO)"
        " values (60, 1, 2, 60, 'TRIBUTOS', 'Tributos: [[VALORTOTALIMPOSTOS]]')",
        "insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAOREDUZIDA, DESCRICAO)"
        " values (62, 1, 1, 62, 'ITENS', 'Itens [[STRZERO(VALOR_TOTAL_ITENS_ZFM, 6, 2)]]"
        " [[IF(VALOR_TOTAL_ITENS_ZFM > 0, \"COM\", \"SEM\")]] [[UFEMPRESA]]')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'UN', 'Unidade', 'N')",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (1, '8708.29.99', 'PARTES')",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, NOTASAIDASEMPEDIDO = 'S', ALTERATABELAPRECOLCTO = 'S',"
        " EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S' where FK_EMPRESAS = 1",
    });
    // The company's state was changed directly in its table, so the environment and the store
    // settings are loaded again before a screen uses them.
    KvAmbiente().CarregaEmpresa();
    RecarregaConfiguracaoLoja();
    // The client's default table is 30 while the test types 31, so a stored 31 can be told from
    // the default. No series is preset by key either: it is typed by its code.
    GravaIniCliente("Client", "TabelaPreco", "30");
    GravaIniCliente("Client", "SerieNota", "0");
  }
  // The environment is reached through a global function, so the state set by this fixture is
  // removed and the company loaded again, or later tests would run with a company in SP.
  void TearDown() override {
    RotinasNotaSaida() = {};
    Sessao.Executa({"update EMPRESAS set FK_ESTADOS = null where PK = 1"});
    KvAmbiente().CarregaEmpresa();
  }

  // ASSERT returns from this helper alone; the test goes on after it with the failure recorded.
  static void Clica(TComponent& Tela, const std::string& Nome) {
    auto* C = DriverCabecalhoTcp::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverCabecalhoTcp::Clica(*C);
  }
  // The text typed into the control (a lookup's edit), left with Tab.
  static void Digita(TWinControl* C, const std::string& Texto) {
    // For a lookup the keys must go to its inner edit, so the target is swapped before the click.
    // The old text is selected so that typing replaces it, and the Tab makes the control lose the
    // focus, as a user leaving the field would.
    ASSERT_NE(C, nullptr);
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    DriverCabecalhoTcp::Clica(*C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverCabecalhoTcp::Digita(Texto);
    DriverCabecalhoTcp::Pressiona(Teclas::VK_TAB);
  }
  static void MostraAba(TComponent& Tela, const char* Nome) {
    auto* P = DriverCabecalhoTcp::Procura<TTabSheet>(Tela, Nome);
    ASSERT_NE(P, nullptr) << Nome;
    P->PageControl()->SetActivePage(P);
  }

  // This fixture asks for the TCP transport; the test confirms it before anything else.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(NotaSaidaCabecalhoPeloServidor, CabecalhoDigitadoGravaNumeroNaturezaMensagensEAutenticacao) {
  // Stops at once if the session is not on TCP, since the rest could pass without exercising the
  // server.
  ASSERT_TRUE(Sessao.PorTcp());
  // The series: a new one is a sequential NF-e series; its numbers start at 500.
  {
    // The registration screen is built by its class name and lives in this block only, so it is
    // gone before the invoice screen is opened.
    std::unique_ptr<TTelaGenerica> Serie(TelaDaClasse("TCadSerieNota").Fabrica(nullptr));
    ASSERT_TRUE(Serie->Abre(0));
    Serie->Show();
    Clica(*Serie, "BtnInclue");
    Digita(Serie->ControleDoCampo("CODSERIENOTA"), "7");
    Digita(Serie->ControleDoCampo("DESCRICAO"), "NFE SETE");
    Digita(Serie->ControleDoCampo("ULTIMONUMERO"), "500");
    Clica(*Serie, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
    // A mode other than 0 after saving means that the save was refused. The record is then
    // cancelled, with the answer to the confirmation queued before the click that raises it, so
    // that the test can go on and report.
    if (Serie->Barra().Modo() != 0) {
      Roteiro.Responde("Sim");
      Clica(*Serie, "BtnCancela");
    }
  }
  // The "S" and the model 55 were not typed: they come from what the screen fills in on a new
  // series. Just the 500 was typed.
  EXPECT_EQ(Sessao.Linhas("select S.SEQUENCIAL, M.CODIGO, S.ULTIMONUMERO from SERIENOTA S"
                          " join MODELODOCUMENTOFISCAL M on M.PK = S.FK_MODELODOCUMENTOFISCAL where S.CODSERIENOTA = 7"),
            (TLinhas{{"S", "55", "500"}}));

  // A customer billed in RJ and a product of NCM 8708.29.99 priced in both tables.
  const int Cliente = NovoCliente("800", "CARIOCA");
  // The customer's address of type 2 has a state and nothing else, which is why the invoice screen
  // needs it completed later on.
  Sessao.Executa({"update ENTIDADES set FK_PAISES = 1 where PK = " + std::to_string(Cliente),
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (801, " +
                      std::to_string(Cliente) + ", 2, 33)"});
  // The product costs 10 in table 30 and 8 in table 31, so the item's price tells which table was
  // used.
  NovoProdutoComDados("P801", "PARAFUSO",
                      {.Colunas = {{"FK_ORIGEMMERCADORIA", "1"},
                                   {"FK_SITUACAOTRIBUTARIAICMS", "1"},
                                   {"FK_CLASSIFICACAOFISCALIPI", "1"},
                                   {"FK_UNIDADEESTOQUE", "5"},
                                   {"FK_UNIDADESAIDA", "5"}},
                       .ColunasGrade = {{"DESCRICAOALTERNATIVA", "PARAFUSO"}},
                       .Precos = {{30, "10"}, {31, "8"}}});

  bool Abriu = false;
  // The whole entry happens inside this handler, while AbreCadNotaFiscalSaida below is running.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
    size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnInclue");
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    // Series, operation and customer are typed by code, not by key. The item comes after them,
    // because its nature depends on the operation together with the customer's state.
    Digita(Tela.ControleDoCampo("FK_SERIENOTA"), "7");
    Digita(Tela.ControleDoCampo("FK_OPNOTAFISCAL"), "20");
    Digita(Tela.ControleDoCampo("FK_ENTIDADES"), "800");
    // The customer's billing address has only its state; the postal code typed replaces it (Curitiba, PR:
    // still another state than the company's).
    Roteiro.Responde("Sim");
    EnderecoFaturamentoCompleto(Tela);
    // Measured again after the address was completed, so that the question answered there does not
    // count as a message of the invoice itself.
    Antes = Roteiro.Textos().size();
    MostraAba(Tela, "TSPrincipal");
    // Typed before the item, which then takes its price from table 31.
    Digita(Tela.ControleDoCampo("FK_TABELAPRECOVENDA"), "31");
    MostraAba(Tela, "TSItens");
    Clica(Tela, "BtnInclueItensNota");
    Digita(DriverCabecalhoTcp::Procura<TWinControl>(Tela, "DbLCBCodProduto"), "P801");
    Digita(DriverCabecalhoTcp::Procura<TWinControl>(Tela, "DbENQuantidadeItem"), "3");
    Clica(Tela, "BtnGravaItensNota");
    // An item still being edited means it was refused. It is cancelled so that the header can be
    // saved or cancelled afterwards.
    if (DriverCabecalhoTcp::Procura<TKvToolBarDetalhe>(Tela, "TBarDItensNotaFiscal")->Modo() != 0)
      Clica(Tela, "BtnCancelaItensNota");
    MostraAba(Tela, "TSMensagens");
    Digita(Tela.ControleDoCampo("FK_MENSAGEMCALCULADA"), "60");
    // Message 62 is expanded over the item of 3 x 8.00 = 24.00: STRZERO with width 6 and 2
    // decimals gives "024.00", 24 > 0 chooses "COM", and the company's state gives "SP". Hence
    // "Itens 024.00 COM SP " in the stored text.
    Digita(DriverCabecalhoTcp::Procura<TWinControl>(Tela, "DbLCBObservacaoFiscal"), "62");
    Clica(Tela, "BtnGrava");
    // Any new text is a refusal. back() is evaluated only if the sizes differ.
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << Roteiro.Textos().back();
    if (Tela.Barra().Modo() != 0) {
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    }
    F.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
  EXPECT_TRUE(Abriu);

  // Numbered by the series, the nature of another state, the messages expanded.
  EXPECT_EQ(Sessao.Linhas("select N.CODIGONOTA, N.FK_TABELAPRECOVENDA, N.MENSAGEMCALCULADA, N.MENSAGEMFISCAL"
                          " from NOTAFISCALSAIDA N join SERIENOTA S on S.PK = N.FK_SERIENOTA where S.CODSERIENOTA = 7"),
            (TLinhas{{"500", "31", "Tributos: 0.00", "Itens 024.00 COM SP "}}));
  // The customer is in another state than the company, so the item takes the interstate nature
  // 6.102 and not 5.102; the price 8 is that of table 31 and 3 x 8 makes 24.00.
  EXPECT_EQ(Sessao.Linhas("select F.CODIGONATUREZA, I.VALORUNITARIO, I.VALORTOTAL from ITENSNOTAFISCALSAIDA I"
                          " join NATUREZAFISCAL F on F.PK = I.FK_NATUREZAFISCAL"),
            (TLinhas{{"6.102", "8.000000", "24.00"}}));

  // The digital authentication of the stored invoice, as the counter sale makes it.
  const std::string Pk = Sessao.Valor("select PK from NOTAFISCALSAIDA");
  {
    // The screen is created for its dataset and is not shown. The parameters have to be fetched
    // before one is set by name, and the invoice keys go in as a text with ";" after the key.
    TCadNotaFiscalSaida Tela(nullptr);
    TKvClientDataSet& A = Tela.cdsAutenticacaoDigital;
    A.FetchParams();
    A.Params.ParamByName("sPksNota").Value = TValor::Texto(Pk + ";");
    A.Abre();
    // The routine below works on the open dataset, so there must be exactly the one stored
    // invoice.
    ASSERT_EQ(A.RecordCount(), 1);
    GeraAutenticacaoDigital(A);
    EXPECT_TRUE(A.GravaComTransacao());
  }
  // The columns are read back after the save and used by position: L[0] to L[5] feed the rule,
  // L[6] says whether the customer is a company, and L[7] is the stored authentication.
  const TLinhas Lidas = Sessao.Linhas("select N.CNPJ, N.CPF, N.CODIGONOTA, N.TOTALNOTASAIDA, N.BASEICMS, N.TOTALICMS,"
                                      " E.PESSOAJURIDICA, N.AUTENTICACAODIGITAL from NOTAFISCALSAIDA N"
                                      " join ENTIDADES E on E.PK = N.FK_ENTIDADES");
  ASSERT_EQ(Lidas.size(), 1u);
  // A null column reaches the test as the text "null". It becomes an empty text here and 0 in the
  // next lambda, where std::stod would otherwise throw.
  const auto Texto = [](const std::string& V) { return V == "null" ? std::string() : V; };
  const auto Valor = [](const std::string& V) { return V == "null" ? 0.0 : std::stod(V); };
  const auto& L = Lidas[0];
  // The expected text is computed by the rule from the values actually stored, so this proves that
  // the screen's routine fed the rule with the same customer, number and totals. The length of 39
  // is checked apart, so two equal but empty texts could not pass.
  const std::string Esperada = RegrasRotinasNota::AutenticacaoDigital(
      {.PessoaJuridica = L[6] == "S", .Cnpj = Texto(L[0]), .Cpf = Texto(L[1]), .CodigoNota = std::stoll(L[2]),
       .TotalNota = Valor(L[3]), .BaseIcms = Valor(L[4]), .TotalIcms = Valor(L[5])});
  EXPECT_EQ(L[7], Esperada);
  EXPECT_EQ(L[7].size(), 39u);
}
