// The unit report selection printed through the report generator to a text
// file (accents left out): codes typed with a single quote reach the
// layout's select as values.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/produtos/SelRelatoriosProdutos.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Units CX, P'C and UN of the group; a layout of report selection 24 that
// prints the units between the two codes, one a line.
class SelRelatorioUnidades : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'CX', 'CAIXA')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (2, 1, 'P''C', 'PECA')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (3, 1, 'UN', 'UNIDADE')",
        "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (2401, 24, 2401,"
        " 'Unidades', 'select U.CODIGOUNIDADE, U.DESCRICAO from UNIDADEMEDIDA U"
        " where (U.FK_EMPRESAS = :FK_Empresas or U.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas)"
        " and U.CODIGOUNIDADE between :CodigoInicial and :CodigoFinal')",
        "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,"
        " IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (2401, 2401, 2401, 'Unidades', 'N', 'S', 'N', 6, 'N')",
        "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
        " values (2401, 2401, 1, 'CODIGOUNIDADE', 'N', 'N')",
        "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,"
        " INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (2401, 2401, 1, 4, 1, 'N', 'S')",
        "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)"
        " values (2401, 2401, 1, 1, 1, 'Unidade:')",
        "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,"
        " POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
        " values (2402, 2401, 2, 1, 10, 'CODIGOUNIDADE', 0, 0, 0, 0, 'N', 'N', 'N')",
        "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,"
        " POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
        " values (2403, 2401, 2, 1, 18, 'DESCRICAO', 0, 0, 0, 0, 'N', 'N', 'N')",
    });
  }
  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

TEST_F(SelRelatorioUnidades, CodigosComAspasChegamComoValores) {
  const struct {
    const char *Inicial, *Final;
    std::vector<std::string> Unidades;
  } Casos[] = {
      {"P'C", "P'C", {"P'C PECA"}},
      {"CX", "P'C", {"CX CAIXA", "P'C PECA"}},
      {"P'C", "UN", {"P'C PECA", "UN UNIDADE"}},
      {"X' or '1'='1", "X' or '1'='1", {}},
      {"ZZ' or ''='", "ZZ", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Inicial) + " - " + C.Final);
    std::unique_ptr<TSelRelatorioProdutos> F(CriaSelRelatorioProdutos("AbreSelRelatorioUnidadeMedida", nullptr));
    F->DBLCInicial->AtribuiText(C.Inicial);
    F->DBLCFinal->AtribuiText(C.Final);
    F->DBLCConfiguracao->AtribuiText("2401");
    const std::string Arquivo = Amb.Filas / "Unidades.txt";
    std::filesystem::remove(Arquivo);
    Amb.Configura([](TLibConfigImpressao& Config) { TDriverSemJanela::Clica(*Config.CKArquivo); });
    Amb.SalvaComo(Arquivo);
    Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
    std::string Falha;
    try {
      F->BtnImprime->Click();
    } catch (const std::exception& E) {
      Falha = E.what();
    }
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    if (C.Unidades.empty()) {
      EXPECT_EQ(Falha, "Resultado de relatorio localizado está vazio.");
      continue;
    }
    ASSERT_EQ(Falha, "");
    const std::string Texto = LeArquivo(Arquivo);
    EXPECT_NE(Texto.find("Relacao de Unidades de Medida - Codigos de:" + std::string(C.Inicial) + " ate:" + C.Final),
              std::string::npos)
        << Texto;
    std::vector<std::string> Impressas;
    static const std::regex Linha(R"(Unidade: ([^ ]+) +([A-Z]+))");
    for (std::sregex_iterator I(Texto.begin(), Texto.end(), Linha), Fim; I != Fim; ++I)
      Impressas.push_back((*I)[1].str() + " " + (*I)[2].str());
    EXPECT_EQ(Impressas, C.Unidades) << Texto;
  }
}

}  // namespace
