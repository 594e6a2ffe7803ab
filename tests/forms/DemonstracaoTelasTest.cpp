// The demonstration data as the database tool loads it, on the real screens
// headless: every record a clerk meets first is saved as it stands, with no
// question; an order typed of the demonstration customer and products
// takes their prices and natures and is saved; its invoice, made by "Gera
// Nota", has its billing municipality typed from the postal-code base (the
// demonstration database itself) and is saved.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/PedidoNotaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

class DemonstracaoTelas : public ::testing::Test {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }

  // The server's postal-code base is the demonstration database, as the
  // demonstration's settings name it.
  void CorreioNoBancoPrincipal() {
    const std::string Principal = Sessao.Valor("select mon$database_name from mon$database");
    std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini")
        << "[Server]\nServerName=" << Principal << "\n[Correio]\nServerName=" << Principal << "\n";
    DMClient()->ShCLib.Close();
  }
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse(Classe).Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<std::ptrdiff_t>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Each record opened on its screen, changed ("Altera") and saved as it
// stands: no box, the screen back to browsing, the record still there.
TEST_F(DemonstracaoTelas, RegistrosGravadosComoEstao) {
  const struct {
    const char* Classe;
    const char* Chave;  // the select of the record's key
  } Casos[] = {
      {"TCadEmpresa", "select PK from EMPRESAS where PK = 1"},
      {"TCadClientes", "select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 1"},
      {"TCadClientes", "select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 2"},
      {"TCadProdutos", "select PK from PRODUTOS where CODIGOPRODUTO = '01.001.0001'"},
      {"TCadProdutos", "select PK from PRODUTOS where CODIGOPRODUTO = '01.002.0001'"},
      {"TCadSerieNota", "select PK from SERIENOTA where FK_EMPRESAS = 1 and CODSERIENOTA = 1"},
      {"TCadSerieNota", "select PK from SERIENOTA where FK_EMPRESAS = 1 and CODSERIENOTA = 2"},
      {"TCadOpNotaFiscal", "select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 1"},
      {"TCadNaturezaFiscal", "select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '5.102'"},
      {"TCadNaturezaFiscal", "select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '6.102'"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Classe) + ": " + C.Chave);
    const std::string Chave = Sessao.Valor(C.Chave);
    ASSERT_NE(Chave, "nenhuma");
    auto Tela = Abre(C.Classe, std::stoi(Chave));
    ASSERT_EQ(Tela->DataSet().FieldByName("PK").AsString(), Chave);
    const size_t Antes = Roteiro.Textos().size();
    TPedidoNotaDigitados::Clica(*Tela, "BtnAltera");
    ASSERT_EQ(Tela->Barra().Modo(), 2);
    TPedidoNotaDigitados::Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    EXPECT_EQ(Tela->Barra().Modo(), 0);
    EXPECT_EQ(Tela->DataSet().FieldByName("PK").AsString(), Chave);
  }
}
