// The batch product change over a real database, typed and clicked as a
// user does: the selection's filters and their "Somente não informado"
// boxes, the grid's marks, the values of the dialog set on the marked rows
// with each row checked against its tax situations, the one-product change,
// and "&Grava" in one transaction.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/AlteracaoProdutosLote.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

constexpr const char* RecusaAliquotaIcms = "\"Situação Tributária ICMS\" utilizada requer \"Alíquota ICMS\" = 0";
constexpr const char* SaidaSemGravar = "Confirma saída sem gravar ?";

// The text typed over the grid form's control, then the focus sent to Destino.
void DigitaNoLote(TCustomForm& F, const std::string& Nome, const std::string& Texto, const std::string& Destino) {
  auto* C = Driver::Procura<TWinControl>(F, Nome);
  ASSERT_NE(C, nullptr) << Nome;
  F.FocusControl(C);
  if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C))
    Combo->SelecionaTexto();
  else if (auto* Edit = dynamic_cast<TCustomEdit*>(C))
    Edit->SelectAll();
  Driver::Digita(Texto);
  F.FocusControl(Driver::Procura<TWinControl>(F, Destino));
}

class AlteracaoProdutosLote : public ::testing::Test {
protected:
  void SetUp() override {
    // Three products and a family heading, whose code ends with ".".
    Sessao.Executa({
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (950, 1, 'UN', 'UNIDADE')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (951, 1, 'CX', 'CAIXA')",
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (960, 960, 'ACME')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO, FK_MARCAS,"
        " FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS, FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA)"
        " values (9001, 1, '9001', 'Parafuso', 'PARAFUSO', 'S', 960, 1, 18, 950, 950, 950)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO,"
        " FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS, FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA)"
        " values (9002, 1, '9002', 'Arruela', 'ARRUELA', 'S', 1, 0, 950, 950, 950)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO,"
        " FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS, FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA)"
        " values (9003, 1, '9003', 'Porca', 'PORCA', 'S', 1, 18, 950, 950, 950)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (9004, 1, '90.   ', 'Ferragens', 'FERRAGENS', 'S')",
    });
  }
  std::unique_ptr<TTelaGenerica> AbreSelecao() {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TSelAlteracaoProdutosLote").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Form, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    Driver::Clica(*C);
  }
  // A check box clicked, then left with Tab: leaving writes its field.
  static void MarcaCaixa(const TComponent& Form, const std::string& Nome) {
    Clica(Form, Nome);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // "&Pesquisa" of the selection, Acao run on the grid it opens; the grid is
  // then closed by its close box, a question to leave answered "Sim".
  void Pesquisa(TTelaGenerica& Selecao, std::function<void(TAlteracaoProdutosLote&)> Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Grade = dynamic_cast<TAlteracaoProdutosLote&>(F);
      Grade.FocusControl(Grade.DBGAlteracaoProdutosLote);
      Acao(Grade);
      if (!Grade.Gravado()) Roteiro.Responde("Sim");
    });
    Clica(Selecao, "BtnConfirma");
    EXPECT_TRUE(Abriu);
  }
  static std::string Codigos(TAlteracaoProdutosLote& G) {
    TKvClientDataSet& D = G.cdsAlteracaoProdutosLote;
    std::string Codigos;
    for (D.First(); !D.Eof(); D.Next()) Codigos += D.FieldByName("CODIGOPRODUTO").AsString() + ";";
    D.First();
    return Codigos;
  }
  static void VaiPara(TAlteracaoProdutosLote& G, const std::string& Codigo) {
    ASSERT_TRUE(G.cdsAlteracaoProdutosLote.Locate("CODIGOPRODUTO", {TValor::Texto(Codigo)}, 0)) << Codigo;
  }
  static std::string Campo(TAlteracaoProdutosLote& G, const std::string& Codigo, const std::string& Nome) {
    VaiPara(G, Codigo);
    return G.cdsAlteracaoProdutosLote.FieldByName(Nome).AsString();
  }
  // The codes marked with Space on the grid, row by row.
  static void MarcaComEspaco(TAlteracaoProdutosLote& G, std::initializer_list<const char*> Codigos) {
    Driver::Clica(*G.DBGAlteracaoProdutosLote);
    for (const char* Codigo : Codigos) {
      VaiPara(G, Codigo);
      Driver::Pressiona(Teclas::VK_SPACE);
    }
  }
  // "Altera os Marcados" with the dialog's boxes clicked and values typed.
  void AlteraMarcados(TAlteracaoProdutosLote& G, std::vector<std::pair<std::string, std::string>> Valores) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Dialogo = dynamic_cast<TTelaGenerica&>(F);
      EXPECT_EQ(Dialogo.Definicao().Classe, "TDadosAlteracaoProdutosLote");
      for (const auto& [Box, Valor] : Valores) {
        TWinControl* Controle = Dialogo.ControleDoCampo(Valor.substr(0, Valor.find('=')));
        EXPECT_FALSE(Habilitado(*Controle)) << Box;
        MarcaCaixa(Dialogo, "CKAltera" + Box);
        EXPECT_TRUE(Habilitado(*Controle)) << Box;
        DigitaESai(Dialogo, Controle->Name(), Valor.substr(Valor.find('=') + 1), "CKAlteraTipoProduto");
      }
      Clica(Dialogo, "BtnConfirma");
    });
    Clica(G, "BtnAlteraMarcados");
    EXPECT_TRUE(Abriu);
  }
  // A lookup takes typing in its edit.
  static bool Habilitado(TWinControl& C) {
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C)) return Combo->Edit()->Enabled();
    return C.Enabled();
  }
  std::string Mensagens() {
    std::string Textos;
    for (const TPedidoMensagem& M : Roteiro.Mostradas()) Textos += M.Texto + "|";
    return Textos;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// With no filter every active product but the family heading is listed by
// its reduced description; a brand typed selects its products, and its
// "Somente não informado" box checked afterwards clears the brand and
// selects the products without one; a brand typed again unchecks the box.
TEST_F(AlteracaoProdutosLote, FiltrosESomenteNaoInformado) {
  auto Selecao = AbreSelecao();
  Pesquisa(*Selecao, [](TAlteracaoProdutosLote& G) { EXPECT_EQ(Codigos(G), "9002;9001;9003;"); });
  DigitaESai(*Selecao, "DBLCiPkMarcas", "960", "DBLCiPkClassFiscal");
  Pesquisa(*Selecao, [](TAlteracaoProdutosLote& G) { EXPECT_EQ(Codigos(G), "9001;"); });
  MarcaCaixa(*Selecao, "CKsSoNaoInformadoMarca");
  EXPECT_TRUE(Selecao->DataSet().FieldByName("iPkMarcas").IsNull());
  Pesquisa(*Selecao, [](TAlteracaoProdutosLote& G) { EXPECT_EQ(Codigos(G), "9002;9003;"); });
  DigitaESai(*Selecao, "DBLCiPkMarcas", "960", "DBLCiPkClassFiscal");
  EXPECT_EQ(Selecao->DataSet().FieldByName("sSoNaoInformadoMarca").AsString(), "N");
  DigitaESai(*Selecao, "DBEDdAliquotaICMS", "18,00", "DBLCiPkSituacaoTributariaIpi");
  Pesquisa(*Selecao, [](TAlteracaoProdutosLote& G) { EXPECT_EQ(Codigos(G), "9001;"); });
  Selecao->Close();
}

// The CEST typed in the selection shows its NCM and description beside it.
TEST_F(AlteracaoProdutosLote, CestMostraNcmEDescricao) {
  Sessao.Executa({"insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (1, '0100100', '84713012',"
                  " 'Partes de computador')"});
  auto Selecao = AbreSelecao();
  DigitaESai(*Selecao, "DBLCsCEST", "0100100", "DBEDsDescricaoProduto");
  auto* Descricao = Driver::Procura<TEdit>(*Selecao, "EdsCEST");
  ASSERT_NE(Descricao, nullptr);
  EXPECT_EQ(Descricao->Text(), "84713012 - Partes de computador");
  Selecao->Close();
}

// Leaving with changes not saved, "Não" to the question keeps the form open
// with its rows and their changes; "Sim" then closes it and nothing is saved.
TEST_F(AlteracaoProdutosLote, NaoNaSaidaSemGravarMantemAberta) {
  auto Selecao = AbreSelecao();
  bool FicouAberta = false;
  std::string Listados, MarcaDaPorca;
  Pesquisa(*Selecao, [&](TAlteracaoProdutosLote& G) {
    MarcaComEspaco(G, {"9003"});
    AlteraMarcados(G, {{"Marca", "FK_MARCAS=960"}});
    Roteiro.Responde("Não");
    Clica(G, "BtnCancela");
    FicouAberta = !G.FimModal();
    Listados = Codigos(G);
    MarcaDaPorca = Campo(G, "9003", "MARCA");
  });
  EXPECT_TRUE(FicouAberta);
  EXPECT_EQ(Listados, "9002;9001;9003;");
  EXPECT_EQ(MarcaDaPorca, "ACME");
  EXPECT_EQ(Mensagens(), std::string(SaidaSemGravar) + "|" + SaidaSemGravar + "|");
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS where FK_MARCAS = 960"), "1");
  Selecao->Close();
}

// ICMS situation code 41 (key 6) on the marked rows: the row with a rate
// of 18 is refused, keeps its values and is struck through with its reason;
// the row without a rate takes it; the unmarked row is untouched. A later
// change of the refused row that passes clears its reason, and "&Grava"
// saves and closes without asking.
TEST_F(AlteracaoProdutosLote, SituacaoQueRecusaAliquota) {
  auto Selecao = AbreSelecao();
  Pesquisa(*Selecao, [this](TAlteracaoProdutosLote& G) {
    MarcaComEspaco(G, {"9002", "9001"});
    AlteraMarcados(G, {{"STIcms", "FK_SITUACAOTRIBUTARIAICMS=41"}});
    EXPECT_EQ(Campo(G, "9002", "CODIGOSTICMS"), "41");
    EXPECT_EQ(Campo(G, "9002", "MsgErro"), "");
    EXPECT_FALSE(G.BtnExibeMensagem->Enabled());
    EXPECT_EQ(Campo(G, "9001", "CODIGOSTICMS"), "0");
    EXPECT_EQ(Campo(G, "9001", "FK_SITUACAOTRIBUTARIAICMS"), "1");
    EXPECT_EQ(Campo(G, "9001", "MsgErro"), RecusaAliquotaIcms);
    ASSERT_TRUE(G.BtnExibeMensagem->Enabled());
    Clica(G, "BtnExibeMensagem");
    EXPECT_NE(Mensagens().find(std::string("Motivos para não realização da última atualização:\n") +
                               RecusaAliquotaIcms),
              std::string::npos)
        << Mensagens();
    EXPECT_EQ(Campo(G, "9003", "CODIGOSTICMS"), "0");
    EXPECT_EQ(Campo(G, "9003", "MsgErro"), "");
    EXPECT_EQ(Campo(G, "9003", "CalcMarcado"), "");

    // The refused row alone: Enter opens its data; the situation without
    // the rate to 0 is refused in a box and the row stays in edit.
    Driver::Clica(*G.DBGAlteracaoProdutosLote);
    VaiPara(G, "9001");
    Driver::Pressiona(Teclas::VK_RETURN);
    ASSERT_TRUE(G.PDados->Enabled());
    EXPECT_FALSE(G.DBGAlteracaoProdutosLote->Enabled());
    DigitaNoLote(G, "DBLCSTIcms", "41", "DBEAliquotaICMS");
    Clica(G, "BtnConfirmaDados");
    EXPECT_NE(Mensagens().find(std::string("Erro:\n") + RecusaAliquotaIcms), std::string::npos) << Mensagens();
    EXPECT_TRUE(G.cdsAlteracaoProdutosLote.EmEdicao());
    DigitaNoLote(G, "DBEAliquotaICMS", "0,00", "BtnConfirmaDados");
    Clica(G, "BtnConfirmaDados");
    EXPECT_FALSE(G.PDados->Enabled());
    EXPECT_EQ(Campo(G, "9001", "CODIGOSTICMS"), "41");
    EXPECT_EQ(Campo(G, "9001", "MsgErro"), "");
    Clica(G, "BtnGrava");
    EXPECT_TRUE(G.Gravado());
  });
  EXPECT_EQ(Mensagens().find(SaidaSemGravar), std::string::npos);
  EXPECT_EQ(Sessao.Valor("select list(PK || '/' || FK_SITUACAOTRIBUTARIAICMS || '/' || cast(ALIQUOTAICMS as"
                         " numeric(9,2)), ' ') from (select PK, FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS from PRODUTOS"
                         " where PK in (9001, 9002, 9003) order by PK)"),
            "9001/6/0.00 9002/6/0.00 9003/1/18.00");
  Selecao->Close();
}

// A unit chosen for the marked rows is their stock, purchase and sale unit.
TEST_F(AlteracaoProdutosLote, UnidadeMudaAsTres) {
  auto Selecao = AbreSelecao();
  Pesquisa(*Selecao, [this](TAlteracaoProdutosLote& G) {
    MarcaComEspaco(G, {"9003"});
    AlteraMarcados(G, {{"Unidade", "FK_UNIDADEESTOQUE=CX"}});
    EXPECT_EQ(Campo(G, "9003", "CODIGOUNIDADE"), "CX");
    EXPECT_EQ(Campo(G, "9002", "CODIGOUNIDADE"), "UN");
    Clica(G, "BtnGrava");
  });
  EXPECT_EQ(Sessao.Valor("select list(PK || ':' || FK_UNIDADEESTOQUE || FK_UNIDADECOMPRA || FK_UNIDADESAIDA, ' ')"
                         " from (select * from PRODUTOS where PK in (9002, 9003) order by PK)"),
            "9002:950950950 9003:951951951");
  Selecao->Close();
}

// The database refusing one row's update: the error is shown, no row is
// saved, the form stays open with the changes, and leaving then asks.
TEST_F(AlteracaoProdutosLote, GravacaoRecusadaDesfazTudo) {
  // The porca's update breaks the brand's foreign key.
  Sessao.Executa({"create trigger T_RECUSA_LOTE for PRODUTOS before update as begin"
                  " if (new.PK = 9003) then new.FK_MARCAS = 999999; end"});
  auto Selecao = AbreSelecao();
  Pesquisa(*Selecao, [this](TAlteracaoProdutosLote& G) {
    Driver::Clica(*G.DBGAlteracaoProdutosLote);
    Driver::Pressiona(107);  // the keypad's +
    EXPECT_EQ(Campo(G, "9002", "CalcMarcado"), "X");
    EXPECT_EQ(Campo(G, "9003", "CalcMarcado"), "X");
    AlteraMarcados(G, {{"Marca", "FK_MARCAS=960"}});
    EXPECT_EQ(Campo(G, "9002", "MARCA"), "ACME");
    Clica(G, "BtnGrava");
    EXPECT_FALSE(G.Gravado());
    EXPECT_EQ(Campo(G, "9003", "MARCA"), "ACME");
  });
  EXPECT_NE(Mensagens().find("\"PRODUTOS\" e \"MARCAS\""), std::string::npos) << Mensagens();
  EXPECT_NE(Mensagens().find(SaidaSemGravar), std::string::npos) << Mensagens();
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS where FK_MARCAS = 960"), "1");
  Selecao->Close();
}

}  // namespace
