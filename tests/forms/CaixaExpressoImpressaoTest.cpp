// The counter sale printed on saving, over the real form-printing module: with
// EmiteNotaSaidaNaGravacao "S" the stored sale's invoice is printed on its
// series' text layout into a folder queue with the number the database gave
// it; with "N" nothing is printed.
#include <gtest/gtest.h>

#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Relatorios.h"
#include "forms/comum/Rotinas.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Desk 1 with batch 90 open by the administrator; series 61 numbered from
// 700 on text layout 40; product P02 at 2.50.
class CaixaExpressoImpressao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(LayoutNumeroTeste(40, 4, "N.CODIGONOTA"));
    Sessao.Executa({
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA) values (1, 1, 'epson lx-300', 1, 0)",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL, ULTIMONUMERO)"
        " values (61, 1, 61, 40, 'S', 700)",
        "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CONSUMIDOR', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CONTACORRENTESANGRIA, FK_CLIENTEDEFAULTVENDA,"
        " FK_TIPOCALCULOICMSDEFAULT, CASASDECIMAISQTDESAIDA, CASASDECIMAISVALORES, EMITENOTASAIDANAGRAVACAO)"
        " values (1, 1, 7, 10, 4, 2, 2, 'S') matching (FK_EMPRESAS)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO)"
        " values (2, 1, 1, 'S', 'P02', 'PORCA')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (20, 2, 'P02', 'PORCA', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 2, 30, 2.50)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (2, 1, 2)",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 1)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (90, 90, 1, 1, 100)",
    });
    RecarregaConfiguracaoLoja();
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    GravaCaixaSelecionado(1);
    GravaIniInteiro("Client", "SerieNota", 61);
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  void TearDown() override {
    GravaCaixaSelecionado(0);
    GravaIniInteiro("Client", "SerieNota", 0);
  }
  static void Digita(TCustomForm& F, const char* Nome, const std::string& Texto) {
    auto* C = TDriverSemJanela::Procura<TWinControl>(F, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    TWinControl* Edit = C;
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Edit = Combo->Edit();
    TDriverSemJanela::Clica(*Edit);
    if (auto* E = dynamic_cast<TCustomEdit*>(Edit)) E->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  // A sale of P02 paid with 10.00, confirmed with the wait window run at once
  // and the print set-up (when it comes) confirmed.
  void VendeEConfirma(bool Imprime) {
    Amb.Driver.QuandoAbrir([this, Imprime](TCustomForm& F) {
      Digita(F, "DBLCBCodProduto", "P02");
      TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
      Digita(F, "ENValorPago", "10,00");
      Amb.Driver.QuandoAbrir(
          [](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      if (Imprime) Amb.Configura();
      TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(F, "BtnConfirma"));
      Amb.Roteiro.Responde("Sim");
      F.Close();
    });
    AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

TEST_F(CaixaExpressoImpressao, NotaImpressaNaGravacaoComONumeroDoBanco) {
  VendeEConfirma(true);
  EXPECT_EQ(Sessao.Valor("select CODIGONOTA || ' ' || TOTALNOTASAIDA from NOTAFISCALSAIDA"), "700 2.50");
  EXPECT_EQ(NumerosImpressosTeste(Amb.Filas.Trabalho(1)), "700");
}

TEST_F(CaixaExpressoImpressao, SemImpressaoNaGravacaoNadaEImpresso) {
  Sessao.Executa({"update CONFIGURACAOLOJA set EMITENOTASAIDANAGRAVACAO = 'N' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  VendeEConfirma(false);
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "1");
  EXPECT_EQ(Amb.Filas.Trabalho(1), "");
}

}  // namespace
