// The maintenance of the IBPT totals by NCM and state over a real database,
// typed and clicked: a state's rows, the marked ones given the dialog's
// values with their NCM rows' validity, key, version and source, saved
// together; the dialog confirmed over an unmarked row changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ManPercTotalImpostosNCM.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverTotais = TDriverSemJanela;

constexpr const char* LinhasTotais =
    "select list(N.CODIGO || '/' || E.SIGLAESTADOS || '/' || cast(T.PERCFEDERALNACIONAL as numeric(5,2)) || '/' ||"
    " cast(T.PERCMUNICIPAL as numeric(5,2)) || '/' || coalesce(N.CHAVE, '') || '/' ||"
    " coalesce(cast(N.VIGENCIAINICIO as varchar(10)), ''), ' ') from (select * from TOTALTRIBUTOSPORESTADO"
    " order by PK) T join NCM N on N.PK = T.FK_NCM join ESTADOS E on E.PK = T.FK_ESTADO";

class ManPercTotalImpostosNCM : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into NCM (PK, CODIGO, DESCRICAO, EX, CHAVE) values (9201, '8471.30.12', 'COMPUTADORES', '', 'K1')",
        "insert into NCM (PK, CODIGO, DESCRICAO, EX, CHAVE) values (9202, '8523.49.90', 'MIDIAS', '', 'K1')",
        "insert into TOTALTRIBUTOSPORESTADO (PK, FK_NCM, FK_ESTADO, PERCFEDERALNACIONAL, PERCFEDERALIMPORTADO,"
        " PERCESTADUAL, PERCMUNICIPAL) values (9201, 9201, (select PK from ESTADOS where SIGLAESTADOS = 'SP'),"
        " 10, 12, 18, 0)",
        "insert into TOTALTRIBUTOSPORESTADO (PK, FK_NCM, FK_ESTADO, PERCFEDERALNACIONAL, PERCFEDERALIMPORTADO,"
        " PERCESTADUAL, PERCMUNICIPAL) values (9202, 9202, (select PK from ESTADOS where SIGLAESTADOS = 'SP'),"
        " 10, 12, 18, 0)",
        "insert into TOTALTRIBUTOSPORESTADO (PK, FK_NCM, FK_ESTADO, PERCFEDERALNACIONAL, PERCFEDERALIMPORTADO,"
        " PERCESTADUAL, PERCMUNICIPAL) values (9203, 9201, (select PK from ESTADOS where SIGLAESTADOS = 'MG'),"
        " 10, 12, 18, 0)",
    });
  }
  std::unique_ptr<TManPercTotalImpostosNCM> Abre() {
    std::unique_ptr<TManPercTotalImpostosNCM> Tela(
        dynamic_cast<TManPercTotalImpostosNCM*>(TelaDaClasse("TManPercTotalImpostosNCM").Fabrica(nullptr)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* C = DriverTotais::Procura<TControl>(Form, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverTotais::Clica(*C);
  }
  // Enter on the grid opens the dialog, whose values are typed and confirmed.
  void AlteraDados(TManPercTotalImpostosNCM& M) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& D = dynamic_cast<TTelaGenerica&>(F);
      EXPECT_EQ(D.Definicao().Classe, "TAlteraDadosTotaisImpostos");
      DigitaESai(D, "EDFederalNacional", "13,45", "EDMunicipal");
      DigitaESai(D, "EDMunicipal", "2,50", "EDVigenciaInicio");
      DigitaESai(D, "EDVigenciaInicio", "01/07/24", "EDChave");
      DigitaESai(D, "EDChave", "K2", "EDVersao");
      Clica(D, "BtnConfirma");
    });
    DriverTotais::Clica(*M.DBGTotalTributosPorEstado);
    DriverTotais::Pressiona(Teclas::VK_RETURN);
    EXPECT_TRUE(Abriu);
  }
  std::string Mensagens() {
    std::string Textos;
    for (const TPedidoMensagem& P : Roteiro.Mostradas()) Textos += P.Texto + "|";
    return Textos;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// SP's two rows; the first marked with Space takes the dialog's values and its
// NCM row the key and validity; "&Confirma" saves both; MG's row of the same
// NCM keeps its rates.
TEST_F(ManPercTotalImpostosNCM, MarcadosRecebemOsDadosEGravam) {
  auto M = Abre();
  EXPECT_FALSE(M->PnlDados->Enabled());
  DigitaESai(*M, "DbLCBEstado", "SP", "BtnConfirma");
  Clica(*M, "BtnConfirma");
  ASSERT_TRUE(M->PnlDados->Enabled());
  EXPECT_FALSE(M->DbLCBEstado->Edit()->Enabled());
  TKvClientDataSet& T = M->cdsTotalTributosPorEstado;
  EXPECT_EQ(T.RecordCount(), 2);
  ASSERT_TRUE(T.Locate("PK", {TValor::Inteiro32(9201)}, 0));
  DriverTotais::Clica(*M->DBGTotalTributosPorEstado);
  DriverTotais::Pressiona(Teclas::VK_SPACE);
  AlteraDados(*M);
  EXPECT_EQ(Sessao.Valor(LinhasTotais), "8471.30.12/SP/10.00/0.00/K1/ 8523.49.90/SP/10.00/0.00/K1/ "
                                        "8471.30.12/MG/10.00/0.00/K1/");
  Clica(*M, "BtnGravaTotais");
  EXPECT_EQ(Mensagens(), "Alterações gravadas|");
  EXPECT_TRUE(M->DbLCBEstado->Edit()->Enabled());
  EXPECT_EQ(Sessao.Valor(LinhasTotais), "8471.30.12/SP/13.45/2.50/K2/2024-07-01 8523.49.90/SP/10.00/0.00/K1/ "
                                        "8471.30.12/MG/10.00/0.00/K2/2024-07-01");
  M->Close();
}

// The dialog confirmed while the current row is not marked applies nothing;
// "C&ancela" drops the rows and Esc then closes the form.
TEST_F(ManPercTotalImpostosNCM, SemMarcaNadaMuda) {
  auto M = Abre();
  Clica(*M, "BtnConfirma");
  EXPECT_EQ(M->cdsTotalTributosPorEstado.RecordCount(), 3);
  AlteraDados(*M);
  EXPECT_EQ(M->cdsTotalTributosPorEstado.FieldByName("PERCFEDERALNACIONAL").AsString(), "10");
  Clica(*M, "BtnCancelaTotais");
  EXPECT_FALSE(M->cdsTotalTributosPorEstado.Active());
  EXPECT_TRUE(M->DbLCBEstado->Edit()->Enabled());
  M->Close();
}

}  // namespace
