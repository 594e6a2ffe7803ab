// The billing months of a service over a real database, driven through
// its controls: a product without a row gets one charged in every month,
// a month unticked and confirmed; another product chosen before confirming
// drops the first one's unsaved flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/comum/TelaGenerica.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// CONSULT (product 60) charged but in January; VISITA (61) without a row.
const std::vector<std::string> CobrancaServicosBase{
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (60, 1, 'CONSULT', 'CONSULTORIA', 'S', 10)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (61, 1, 'VISITA', 'VISITA TECNICA', 'S', 10)",
    "insert into COBRANCASERVICOS (PK, FK_PRODUTOS, JANEIRO, FEVEREIRO, MARCO, ABRIL, MAIO, JUNHO, JULHO, AGOSTO,"
    " SETEMBRO, OUTUBRO, NOVEMBRO, DEZEMBRO) values (1, 60, 'N', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S')",
    "alter sequence G_COBRANCASERVICOS restart with 50"};

const char* const SqlMesesCobranca =
    "select FK_PRODUTOS, JANEIRO || FEVEREIRO || MARCO || ABRIL || MAIO || JUNHO || JULHO || AGOSTO || SETEMBRO ||"
    " OUTUBRO || NOVEMBRO || DEZEMBRO from COBRANCASERVICOS order by FK_PRODUTOS";

class ManCobrancaServicos : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CobrancaServicosBase);
    Tela.reset(TelaDaClasse("TManCobrancaServicos").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }
  void Clica(const std::string& Nome) { TDriverSemJanela::Clica(ControleDoForm(*Tela, Nome)); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(ManCobrancaServicos, ProdutoSemLinhaCobradoTodoMes) {
  DigitaNoForm(*Tela, "DBLCFK_Produtos", "VISITA", "DBCKMarco");
  Clica("DBCKMarco");
  Clica("BtnConfirma");
  EXPECT_EQ(Sessao.Linhas(SqlMesesCobranca), (TLinhas{{"60", "NSSSSSSSSSSS"}, {"61", "SSNSSSSSSSSS"}}));
}

TEST_F(ManCobrancaServicos, OutroProdutoDescartaOsMesesDoPrimeiro) {
  DigitaNoForm(*Tela, "DBLCFK_Produtos", "CONSULT", "DBCKFevereiro");
  EXPECT_EQ(Tela->DataSet().FieldByName("JANEIRO").AsString(), "N");
  Clica("DBCKFevereiro");
  DigitaNoForm(*Tela, "DBLCFK_Produtos", "VISITA", "DBCKMarco");
  Clica("BtnConfirma");
  EXPECT_EQ(Sessao.Linhas(SqlMesesCobranca), (TLinhas{{"60", "NSSSSSSSSSSS"}, {"61", "SSSSSSSSSSSS"}}));
}

}  // namespace
