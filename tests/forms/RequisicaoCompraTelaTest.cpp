// Purchase requisitions on their screen over a real database, typed by
// clicks and keys: a new requisition's defaults, the product's description
// taken as the product changes or while it is empty, the number once per
// company, and the saved row keyed and numbered by the database.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverRequisicaoCompra = TDriverSemJanela;

// Companies 1 and 2 of group 1 numbering their requisitions from 5; variants 31
// "P01 PARAFUSO" (alternative "PARAFUSO 10MM") and 32 "P02 PORCA"; cost
// centre 4; requisition 7 of company 1 numbered 5 and 8 of company 2
// numbered 6.
const std::vector<std::string> CadastroRequisicaoCompra{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA) values (1, 1, 3)",
    "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
    " select next value for G_PARAMETRONUMERACAO, E.PK, T.PK, 'S', 5 from TIPOCADASTRO T cross join EMPRESAS E"
    " where T.DESCRICAO = 'REQUISIÇÃO DE COMPRA'",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P01', 'PARAFUSO', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (22, 1, 'P02', 'PORCA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'P01', 'PARAFUSO', 'PARAFUSO 10MM', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (32, 22, 'P02', 'PORCA', 'PORCA 10MM', 'S')",
    "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (4, 1, 40, 'OFICINA', 'S')",
    "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (7, 1, 31, 5, '2026-03-02', 1, 'PARAFUSO')",
    "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (8, 2, 31, 6, '2026-03-02', 1, 'PARAFUSO')",
};

class RequisicaoCompraTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroRequisicaoCompra);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  // The screen as its open routine shows it, Acao run on it, then closed.
  void NaRequisicao(const std::function<void(TTelaGenerica&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TTelaGenerica&>(F));
      F.Close();
    });
    AbreRotinaNomeada("AbreCadRequisicaoCompra", nullptr, 0);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverRequisicaoCompra::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverRequisicaoCompra::Clica(*C);
  }
  // A click on the control (a lookup's edit), its text selected and typed over, then Tab; the messages shown.
  std::vector<std::string> Digita(TCustomForm& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverRequisicaoCompra::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    DriverRequisicaoCompra::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    if (Texto.empty()) DriverRequisicaoCompra::Pressiona(Teclas::VK_BACK);
    DriverRequisicaoCompra::Digita(Texto);
    DriverRequisicaoCompra::Pressiona(Teclas::VK_TAB);
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The company, the user with his name and today; the description follows
// another product and fills in only while empty for the same one; the
// saved requisition has the company's next number,
// and a new one begins.
TEST_F(RequisicaoCompraTela, NovaRequisicaoComPadroesEDescricaoDoProduto) {
  NaRequisicao([&](TTelaGenerica& Tela) {
    EXPECT_EQ(Tela.Caption().rfind("Cadastro de Requisição de Compra", 0), 0u) << Tela.Caption();
    Clica(Tela, "BtnInclue");
    TKvClientDataSet& R = Tela.DataSet();
    ASSERT_TRUE(R.EmEdicao());
    EXPECT_EQ(R.FieldByName("FK_Empresas").AsInteger(), 1);
    EXPECT_EQ(R.FieldByName("FK_Usuarios").AsInteger(), KvAmbiente().iPkUsuario);
    EXPECT_EQ(R.FieldByName("NomeUsuario").AsString(), "ADMINISTRADOR");
    EXPECT_EQ(R.FieldByName("Data").AsDateTime(), Date());
    Digita(Tela, "DbLCBProduto", "P01");
    EXPECT_EQ(R.FieldByName("DescricaoProduto").AsString(), "PARAFUSO");
    Digita(Tela, "DBEDDescricaoProduto", "PARAFUSO ZINCADO");
    Digita(Tela, "DbLCBProduto", "P01");
    EXPECT_EQ(R.FieldByName("DescricaoProduto").AsString(), "PARAFUSO ZINCADO");
    Digita(Tela, "DBEDDescricaoProduto", "");
    Digita(Tela, "DbLCBProduto", "P01");
    EXPECT_EQ(R.FieldByName("DescricaoProduto").AsString(), "PARAFUSO");
    Digita(Tela, "DbLCBProduto", "P02");
    EXPECT_EQ(R.FieldByName("DescricaoProduto").AsString(), "PORCA");
    Digita(Tela, "DBEDQuantidade", "12,5");
    Digita(Tela, "DbLCBCentroCusto", "40");
    Digita(Tela, "DBEDDataLimite", FormatDateTime("ddmmyyyy", Date() + 10));
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<std::ptrdiff_t>(Antes), Textos.end()),
              std::vector<std::string>{});
    // Saved, the next requisition is begun at once.
    EXPECT_EQ(R.State(), TDataSetState::dsInsert);
    EXPECT_EQ(R.FieldByName("DescricaoProduto").AsString(), "");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  EXPECT_EQ(Sessao.Valor("select FK_EMPRESAS || '/' || FK_USUARIOS || '/' || FK_GRADEPRODUTO || '/' || FK_CENTROCUSTO"
                         " || '/' || QUANTIDADE || '/' || DESCRICAOPRODUTO || '/' || (DATALIMITE - DATA)"
                         " from REQUISICAOCOMPRA where FK_GRADEPRODUTO = 32"),
            "1/" + std::to_string(KvAmbiente().iPkUsuario) + "/32/4/12.500000/PORCA/10");
  // Numbered past the company's 5 (company 2's 6 not counted).
  EXPECT_EQ(Sessao.Valor("select CODIGO from REQUISICAOCOMPRA where FK_GRADEPRODUTO = 32"), "6");
}

// Without the automatic numbering the number is typed: one of another
// requisition of the company is refused, one of another company's accepted.
TEST_F(RequisicaoCompraTela, NumeroUmaVezPorEmpresa) {
  Sessao.Executa({"delete from PARAMETRONUMERACAO"});
  NaRequisicao([&](TTelaGenerica& Tela) {
    Clica(Tela, "BtnInclue");
    EXPECT_EQ(Digita(Tela, "DBEDCodigo", "5"), std::vector<std::string>{"Código já existe"});
    EXPECT_EQ(Digita(Tela, "DBEDCodigo", "6"), std::vector<std::string>{});
    Digita(Tela, "DbLCBProduto", "P01");
    Digita(Tela, "DBEDQuantidade", "3");
    Clica(Tela, "BtnGrava");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from REQUISICAOCOMPRA where FK_EMPRESAS = 1 and CODIGO = 6"), "1");
}

}  // namespace
