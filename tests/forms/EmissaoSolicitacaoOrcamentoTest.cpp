// The request for quote over the real form-printing module: one document
// per supplier of the quotation, the print set-up offered for the first
// alone; the supplier chosen gets only its own; a quotation without
// suppliers prints nothing and says nothing; the quotation form's
// "Orçamento" opens it on the current quotation.
#include <gtest/gtest.h>

#include <string>

#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/compras/SelEmissaoSolicitacaoOrcamento.h"
#include "platform/base/Texto.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverSolicitacao = TDriverSemJanela;

// Quotation 5 (number 12) asked of suppliers 10, 11 and 12 (rows 61, 62,
// 63), quotation 6 (number 13) of none; a text layout of the requests'
// purpose printing the supplier row's key.
class EmissaoSolicitacaoOrcamento : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
                    "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
                    " values (1, 1, 'epson lx-300', 1, 0)",
                    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'ACO NORTE', 'S', 1)",
                    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (11, 11, 'BRASIL FIXADORES', 'S', 1)",
                    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (12, 12, 'CASA DO PARAFUSO', 'S', 1)",
                    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (5, 1, 12)",
                    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (6, 1, 13)",
                    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (61, 5, 10)",
                    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (62, 5, 11)",
                    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (63, 5, 12)"});
    Sessao.Executa(LayoutNumeroTeste(70, 2, "F.PK"));
    KvAmbiente().PkGrupoEmpresas = 1;
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
  }
  // The numbers of every job printed since the last call.
  std::string Impressos() {
    std::string R;
    for (std::string T = Amb.Filas.Trabalho(FTrabalhos + 1); !T.empty(); T = Amb.Filas.Trabalho(FTrabalhos + 1)) {
      ++FTrabalhos;
      const std::string N = NumerosImpressosTeste(T);
      R += (R.empty() || N.empty() ? "" : " ") + N;
    }
    return R;
  }
  static void Digita(TKvDbLookupComboBox& Caixa, const std::string& Texto) {
    DriverSolicitacao::Clica(*Caixa.Edit());
    Caixa.SelecionaTexto();
    DriverSolicitacao::Digita(Texto);
    DriverSolicitacao::Pressiona(Teclas::VK_TAB);
  }
  // The dialog on quotation Pk with Acao run on it; the set-up dialogs shown
  // meanwhile confirmed and counted.
  void NaSolicitacao(int Pk, const std::function<void(TSelEmissaoSolicitacaoOrcamento&)>& Acao) {
    bool Abriu = false;
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      Abriu = true;
      auto& D = dynamic_cast<TSelEmissaoSolicitacaoOrcamento&>(Form);
      EXPECT_EQ(D.Caption(), "Emissão de Solicitação de Orçamento");
      Amb.Driver.QuandoAbrir([this](TCustomForm& Config) {
        ++Configuracoes;
        DriverSolicitacao::Clica(*dynamic_cast<TLibConfigImpressao&>(Config).BtnConfirma);
      });
      Acao(D);
      DriverSolicitacao::Clica(*D.BtnSair);
    });
    AbreSelEmissaoSolicitacaoOrcamento(nullptr, Pk, 0, false);
    EXPECT_TRUE(Abriu);
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  int FTrabalhos = 0, Configuracoes = 0;
};

}  // namespace

TEST_F(EmissaoSolicitacaoOrcamento, UmDocumentoPorFornecedor) {
  NaSolicitacao(5, [&](TSelEmissaoSolicitacaoOrcamento& D) {
    EXPECT_EQ(Utf8::Apara(D.DbLCBCotacao->LeText()), "12");
    EXPECT_EQ(Utf8::Apara(D.DbLCBConfiguracao->LeText()), "70");
    DriverSolicitacao::Clica(*D.BtnImprime);
  });
  EXPECT_EQ(Impressos(), "61 62 63");
  EXPECT_EQ(Configuracoes, 1);

  Configuracoes = 0;
  NaSolicitacao(5, [&](TSelEmissaoSolicitacaoOrcamento& D) {
    Digita(*D.DbLCBFornecedor, "11");
    DriverSolicitacao::Clica(*D.BtnImprime);
  });
  EXPECT_EQ(Impressos(), "62");
  EXPECT_EQ(Configuracoes, 1);

  Configuracoes = 0;
  NaSolicitacao(6, [&](TSelEmissaoSolicitacaoOrcamento& D) { DriverSolicitacao::Clica(*D.BtnImprime); });
  EXPECT_EQ(Impressos(), "");
  EXPECT_EQ(Configuracoes, 0);
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{});
}
