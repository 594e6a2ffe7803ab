// The maintenance quotation's print dialog over a real database, driven
// headless: the keys reach the real form-printing module, which prints each
// quotation's number on a text layout of purpose 8 into a folder queue.
#include <gtest/gtest.h>

#include <string>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Relatorios.h"
#include "forms/servicos/SelEmissaoOrcamentoManutencao.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/base/Texto.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEmissaoManut = TDriverSemJanela;

// Customer 10; quotations 10, 11 and 13 (key 100 + number) of company 1 and
// 12 of company 2, each on its product row; the text layout 80 of purpose 8.
class OrcamentoManutencaoEmissao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(
        {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
         "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (10, 1, 10, 'MARIA', 'S')",
         "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
         " values (1, 1, 'epson lx-300', 1, 0)"});
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    for (const auto& [Numero, Empresa] : {std::pair{10, 1}, {11, 1}, {13, 1}, {12, 2}}) {
      const std::string Pk = std::to_string(100 + Numero);
      Sessao.Executa({"insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (" + Pk + ", " +
                          std::to_string(Empresa) + ", " + std::to_string(Numero) + ", '2026-02-10')",
                      "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, DESCRICAOPRODUTO)"
                      " values (" +
                          Pk + ", " + Pk + ", 10, 'FURADEIRA')"});
    }
    Sessao.Executa(LayoutNumeroTeste(80, EmissaoOrcamentoManutencao.Finalidade, "O.CODIGO"));
    RecarregaConfiguracaoLoja();
  }
  static void Digita(TKvDbLookupComboBox& Caixa, const std::string& Texto) {
    DriverEmissaoManut::Clica(*Caixa.Edit());
    DriverEmissaoManut::Digita(Texto);
    DriverEmissaoManut::Pressiona(Teclas::VK_TAB);
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

// A range of two quotations, and the quotation the register opens it on,
// printed on the layout with their titles.
TEST_F(OrcamentoManutencaoEmissao, FaixaEOrcamentoImpressos) {
  const struct {
    int Pk;
    const char *Inicial, *Final, *Impressos, *Titulo;
  } Casos[] = {{0, "10", "11", "10 11", "Orcamento 10 a 11"}, {113, nullptr, nullptr, "13", "Orcamento 13"}};
  int Trabalho = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Impressos);
    std::string Titulo, Caption;
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
      Caption = D.Caption();
      D.DbLCBConfiguracao->AtribuiValorChave(TValor::Inteiro32(80));
      if (C.Inicial) {
        Digita(*D.DbLCBCodigoInicial, C.Inicial);
        Digita(*D.DbLCBCodigoFinal, C.Final);
      }
      Amb.Configura();
      DriverEmissaoManut::Clica(*D.BtnImprime);
      Titulo = D.Titulo();
      DriverEmissaoManut::Clica(*D.BtnSair);
    });
    AbreSelEmissaoOrcamentoManutencao(nullptr, C.Pk, "", false);
    EXPECT_EQ(Caption, "Emissão de Orcamento de Manutenção");
    EXPECT_EQ(Titulo, C.Titulo);
    EXPECT_EQ(NumerosImpressosTeste(Amb.Filas.Trabalho(++Trabalho)), C.Impressos);
    EXPECT_TRUE(Amb.Mensagens().empty());
  }
}

}  // namespace
