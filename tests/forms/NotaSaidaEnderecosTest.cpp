// The outgoing invoice's addresses on a real database, driven by keys and
// clicks: the customer's registered addresses copied in by their kinds, the
// all-or-nothing delivery panel, the short district refused, the billing
// fields a foreign customer may leave empty and the empty delivery row
// removed at saving.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/cadastros/ManEnderecosEntidade.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEnderecos = TDriverSemJanela;

// Customer 10 (home country) with a commercial, a residential, a pick-up
// and a service address; customer 11 (abroad) with two delivery addresses,
// the second without a municipality code;
// invoice 100 of customer 11 with an empty delivery row.
class NotaSaidaEnderecos : public ::testing::Test {
protected:
  // Runs before each test. Customers go in before their addresses, and the operation and series
  // before invoice 100, whose delivery row comes last because it names the invoice.
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    // The kinds tell the addresses apart: 2 commercial, 1 residential, 5 pick-up, 6 service and 4
    // delivery. The pick-up address has a CNPJ on purpose for the tests, since one of them expects
    // it not to be copied. Customer 11 has country 30 against customer 10's country 1. Row 900
    // holds just its kind and postal code, and invoice 100 gets no billing or service row at all.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
        " values (10, 10, 'CLIENTE', 'S', 1, 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
        " values (11, 11, 'IMPORTADOR', 'S', 1, 'S', 30)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (11, 11, 'N', 'N')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
        " CODIGOMUNICIPIO, CNPJ, FK_ESTADOS) values (1, 10, 2, 'RUA COMERCIAL', '10', 'CENTRO', 'CURITIBA',"
        " '80010-000', 4106902, '', 41)",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
        " CODIGOMUNICIPIO, FK_ESTADOS) values (2, 10, 1, 'RUA DE CASA', '20', 'BATEL', 'CURITIBA', '80420-000',"
        " 4106902, 41)",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
        " CODIGOMUNICIPIO, CNPJ, FK_ESTADOS) values (3, 10, 5, 'RUA DO DEPOSITO', '30', 'CIC', 'CURITIBA',"
        " '81000-000', 4106902, '11.222.333/0001-81', 41)",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
        " CODIGOMUNICIPIO, FK_ESTADOS) values (4, 10, 6, 'RUA DA OBRA', '40', 'BOQUEIRAO', 'CURITIBA', '81650-000',"
        " 4106902, 41)",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
        " CODIGOMUNICIPIO, CNPJ, FK_ESTADOS) values (5, 11, 4, 'RUA DO PORTO', '50', 'CAIS', 'SANTOS', '11010-000',"
        " 3548500, '44.555.666/0001-77', 35)",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
        " CNPJ, FK_ESTADOS) values (6, 11, 4, 'RUA DO ARMAZEM', '60', 'PORTO', 'SANTOS', '11020-000',"
        " '55.666.777/0001-88', 35)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF) values (20, 20, 'VENDA', 'S', 1, 1, 1)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS) values (30, 1, 'SERIE 1', 1, 1, 1)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, FK_TIPOCALCULOICMS) values (100, 1, 30, 20, 100, 11, '2024-03-11', 'N', 1)",
        "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, CEP) values (900, 100, 4, '11010-000')",
    });
    // Comes after the insert of company 1's configuration, as an update finds no row before it,
    // and before the reload that has to see the new flag.
    Sessao.Executa({"update CONFIGURACAOLOJA set NOTASAIDASEMPEDIDO = 'S' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
    // The value is the PK of the inserted series, not its code 1.
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // The hooks outlive a test, while the counter one of them captures by reference does not;
  // emptying them keeps a later test from calling into a dead local.
  void TearDown() override { RotinasNotaSaida() = {}; }
  // Invoice 100 in edit on its addresses' tab.
  void NaNota(const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    // Proves that the handler ran. The expectations sit inside it, so a form that did not open
    // would otherwise go unnoticed.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      Clica(Tela, "BtnAltera");
      EXPECT_TRUE(Tela.DataSet().EmEdicao());
      auto* Pagina = DriverEnderecos::Procura<TTabSheet>(Tela, "TSEnderecos");
      // A failed EXPECT lets the handler go on to the cancel and the Close; an ASSERT would leave
      // the form open.
      EXPECT_NE(Pagina, nullptr);
      if (Pagina) Pagina->PageControl()->SetActivePage(Pagina);
      Acao(Tela);
      // The answer has to be waiting before the click that may ask for it. An ASSERT that fails in
      // Acao still gets here, because it leaves Acao and not this handler.
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 100, 0, "");
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TWinControl& Tela, const std::string& Botao) {
    auto* B = DriverEnderecos::Procura<TControl>(Tela, Botao);
    // Leaves this helper alone when the button is missing; the calling test continues with the
    // failure recorded.
    ASSERT_NE(B, nullptr) << Botao;
    DriverEnderecos::Clica(*B);
  }
  // A click on the control, its text replaced and Tab; the messages shown meanwhile.
  std::vector<std::string> Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverEnderecos::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    // The visible part of a lookup combo that takes keys is its inner edit, so the click and the
    // selection must go to that edit.
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    // Marks the end of the texts already shown, so that messages of earlier entries are not
    // returned again.
    const size_t Antes = Roteiro.Textos().size();
    DriverEnderecos::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    // With nothing to type, the selected text would stay; Backspace removes it.
    if (Texto.empty()) DriverEnderecos::Pressiona(Teclas::VK_BACK);
    DriverEnderecos::Digita(Texto);
    DriverEnderecos::Pressiona(Teclas::VK_TAB);
    // One copy serves both iterators, which must belong to the same vector.
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // The two control classes are tried in turn, as each has its own Kovra(). A missing control or
  // one of another class records a failure by name, so that the false returned cannot quietly
  // satisfy an EXPECT_FALSE.
  static bool Obrigatorio(TCadNotaFiscalSaida& Tela, const char* Nome) {
    auto* C = DriverEnderecos::Procura<TWinControl>(Tela, Nome);
    if (auto* E = dynamic_cast<TKvDbEditChar*>(C)) return E->Kovra()->Obrigatorio();
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) return L->Kovra()->Obrigatorio();
    ADD_FAILURE() << Nome;
    return false;
  }

  // The session is built first and destroyed last, after the driver and the script.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The invoice starts with customer 11, so typing 10 is a change of customer, and typing 11 later
// is a change back that must undo what 10 brought.
TEST_F(NotaSaidaEnderecos, ClienteTrazEnderecosPorTipo) {
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    Digita(Tela, "DbLCBCliente", "10");
    // Each address row stays in insert until the invoice is saved.
    TKvClientDataSet& F = Tela.cdsEnderecoFaturamento();
    ASSERT_EQ(F.State(), TDataSetState::dsInsert);
    // Customer 10 also has a residential address, kind 1; the billing row takes the commercial
    // one, kind 2.
    EXPECT_EQ(F.FieldByName("ENDERECO").AsString(), "RUA COMERCIAL");
    EXPECT_EQ(F.FieldByName("FK_TIPOENDERECO").AsInteger(), 2);
    // The registered address holds a state key, 41, while the invoice's row holds the
    // abbreviation.
    EXPECT_EQ(F.FieldByName("UF").AsString(), "PR");
    EXPECT_EQ(F.FieldByName("CODIGOMUNICIPIO").AsInteger(), 4106902);
    TKvClientDataSet& E = Tela.cdsEnderecoEntrega();
    ASSERT_EQ(E.State(), TDataSetState::dsInsert);
    // The pick-up address, kind 5, takes the delivery row's place for a customer without a kind 4
    // address. Its CNPJ, 11.222.333/0001-81, is left behind, as the next check shows.
    EXPECT_EQ(E.FieldByName("FK_TIPOENDERECO").AsInteger(), 5);
    EXPECT_EQ(E.FieldByName("CNPJENTREGA").AsString(), "");
    EXPECT_EQ(Tela.cdsEnderecoServico().FieldByName("ENDERECO").AsString(), "RUA DA OBRA");
    EXPECT_EQ(Tela.cdsEnderecoServico().FieldByName("FK_TIPOENDERECO").AsInteger(), 6);
    EXPECT_TRUE(Obrigatorio(Tela, "DbECCepFaturamento"));
    // A delivery address brings its CNPJ; the abroad customer may leave the billing place empty.
    Digita(Tela, "DbLCBCliente", "11");
    // E still refers to the same data set, which now holds the new customer's row. Of the two kind
    // 4 addresses the one with PK 5 is taken, as its CNPJ shows.
    EXPECT_EQ(E.FieldByName("FK_TIPOENDERECO").AsInteger(), 4);
    EXPECT_EQ(E.FieldByName("CNPJENTREGA").AsString(), "44.555.666/0001-77");
    // Customer 11 has neither a billing nor a service address. The rows that customer 10 left in
    // insert must be dropped: an empty set still in dsInsert would mean a blank row pending.
    for (TKvClientDataSet* D : {&Tela.cdsEnderecoFaturamento(), &Tela.cdsEnderecoServico()})
      EXPECT_TRUE(D->IsEmpty() && D->State() == TDataSetState::dsBrowse);
    for (const char* Nome : {"DbECCepFaturamento", "DbECMunicipioFaturamento", "DBLCBCodigoMunicipioFaturamento",
                             "DbLCBUFFaturamento"})
      EXPECT_FALSE(Obrigatorio(Tela, Nome)) << Nome;
    // The relaxation covers the four place fields above and not the street, which stays required
    // abroad too.
    EXPECT_TRUE(Obrigatorio(Tela, "DbECEnderecoFaturamento"));
  });
}

// Runs as one sequence in which each step relies on the values typed before it; the street given
// to the delivery panel is what makes its later checks apply.
TEST_F(NotaSaidaEnderecos, EntregaTudoOuNadaEBairroCurto) {
  const std::string Obrigatorio = "Campo Obrigatório se informado endereço.";
  const std::string Bairro = "O bairro deve ter no mínimo 2 caracteres";
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // A short district is refused in billing even without a street.
    EXPECT_EQ(Digita(Tela, "DbECBairroFaturamento", "A"), std::vector<std::string>{Bairro});
    // Two characters is the minimum itself, so "AB" marks the boundary.
    EXPECT_EQ(Digita(Tela, "DbECBairroFaturamento", "AB"), std::vector<std::string>{});
    // The stored delivery row has only its postal code: a street makes the rest required.
    EXPECT_EQ(Digita(Tela, "DbECEnderecoEntrega", "RUA NOVA"), std::vector<std::string>{});
    // With "RUA NOVA" in place an empty number is refused, and "5" then satisfies the rule.
    EXPECT_EQ(Digita(Tela, "DbECNumeroEntrega", ""), std::vector<std::string>{Obrigatorio});
    EXPECT_EQ(Digita(Tela, "DbECNumeroEntrega", "5"), std::vector<std::string>{});
    // The complement is the exception: it may stay empty although the panel has a street.
    EXPECT_EQ(Digita(Tela, "DbECComplementoEntrega", ""), std::vector<std::string>{});
    // A one-letter district is not empty, so the length message appears and not the one about a
    // required field.
    EXPECT_EQ(Digita(Tela, "DbECBairroEntrega", "X"), std::vector<std::string>{Bairro});
    // No street was given in the service panel, so its municipality may be left empty.
    EXPECT_EQ(Digita(Tela, "DbECMunicipioServico", ""), std::vector<std::string>{});
  });
}

// Relies on the stored row 900, which has a postal code but no street or other address data.
TEST_F(NotaSaidaEnderecos, EntregaVaziaSaiAoGravar) {
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // The row has to be there first, otherwise an empty set after saving would say nothing about
    // its removal.
    ASSERT_EQ(Tela.cdsEnderecoEntrega().RecordCount(), 1);
    Clica(Tela, "BtnGrava");
    Roteiro.Textos();
    EXPECT_TRUE(Tela.cdsEnderecoEntrega().IsEmpty());
  });
}

// "Seleciona" brings the chosen delivery address with its CNPJ and keeps the
// municipality code when the chosen one has none.
TEST_F(NotaSaidaEnderecos, SelecionaMantemMunicipioSemCodigo) {
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // Gives the panel a street and a municipality code of its own before the selection, so that
    // the code has something to be kept from.
    Digita(Tela, "DbECEnderecoEntrega", "RUA NOVA");
    Digita(Tela, "DBLCBCodigoMunicipioEntrega", "3548500");
    TKvClientDataSet& E = Tela.cdsEnderecoEntrega();
    // Asserted because the last check of this test compares with the same 3548500; had the typing
    // failed, that check would not show that the code was kept.
    ASSERT_EQ(E.FieldByName("CODIGOMUNICIPIO").AsInteger(), 3548500);
    // Becomes true when the selection form opens and key 6 is found in it, so the one flag covers
    // both conditions.
    bool Abriu = false;
    // Registered from inside the invoice's own handler and before the click, since the selection
    // form opens during that click.
    Janelas.QuandoAbrir([&Abriu](TCustomForm& F) {
      auto& Form = dynamic_cast<TManEnderecosEntidade&>(F);
      // Address 6 is the one inserted without a municipality code. Locate also moves the cursor to
      // it, which the double click below depends on.
      Abriu = Form.cdsEnderecoEntidade.Locate("PK", {TValor::Inteiro32(6)}, 0);
      // The grid's double-click handler is called directly, with the grid as its sender, so the
      // choice depends on the current record and not on a mouse position.
      Form.GrdEnderecos->OnDblClick(Form.GrdEnderecos);
    });
    Clica(Tela, "BtnSelEndEntrega");
    EXPECT_TRUE(Abriu);
    EXPECT_EQ(E.FieldByName("ENDERECO").AsString(), "RUA DO ARMAZEM");
    EXPECT_EQ(E.FieldByName("FK_TIPOENDERECO").AsInteger(), 4);
    EXPECT_EQ(E.FieldByName("CNPJENTREGA").AsString(), "55.666.777/0001-88");
    // The street and CNPJ above are those of address 6, so the row was replaced; the code alone is
    // still the typed one.
    EXPECT_EQ(E.FieldByName("CODIGOMUNICIPIO").AsInteger(), 3548500);
  });
}

// A billing state changed reads every item's product data again; one left
// as it was does not.
TEST_F(NotaSaidaEnderecos, EstadoDoFaturamentoRecarregaOsItens) {
  // The count runs through the whole test, so each expected value includes the earlier steps.
  int Recargas = 0;
  // The hook counts calls and does nothing else.
  RotinasNotaSaida().RecarregaDadosProdutosItens = [&Recargas](TCadNotaFiscalSaida&) { ++Recargas; };
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // Invoice 100 has no billing row, so the first SP is a change from empty and counts 1. SP
    // again leaves it at 1, and PR brings it to 2.
    Digita(Tela, "DbLCBUFFaturamento", "SP");
    EXPECT_EQ(Recargas, 1);
    EXPECT_EQ(Tela.cdsEnderecoFaturamento().FieldByName("UF").AsString(), "SP");
    Digita(Tela, "DbLCBUFFaturamento", "SP");
    EXPECT_EQ(Recargas, 1);
    Digita(Tela, "DbLCBUFFaturamento", "PR");
    EXPECT_EQ(Recargas, 2);
  });
}

// A one-letter district: refused in the service panel only under a street.
TEST_F(NotaSaidaEnderecos, BairroCurtoNoServicoSoComRua) {
  const std::string Bairro = "O bairro deve ter no mínimo 2 caracteres";
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // No street has been typed in the service panel yet, so the one letter passes; the billing
    // panel refuses it in the same situation.
    EXPECT_EQ(Digita(Tela, "DbECBairroServico", "X"), std::vector<std::string>{});
    // The district is emptied so that the street goes in beside an empty district, which gives no
    // message on leaving the street.
    EXPECT_EQ(Digita(Tela, "DbECBairroServico", ""), std::vector<std::string>{});
    EXPECT_EQ(Digita(Tela, "DbECEnderecoServico", "RUA DA OBRA"), std::vector<std::string>{});
    // The same "X" that passed before is refused now, and the street is what changed in between.
    EXPECT_EQ(Digita(Tela, "DbECBairroServico", "X"), std::vector<std::string>{Bairro});
    // A longer district clears the refusal and leaves the panel with a valid value before the
    // invoice is cancelled.
    EXPECT_EQ(Digita(Tela, "DbECBairroServico", "OBRA"), std::vector<std::string>{});
  });
}

}  // namespace
