// The payable title of a supplier's NF-e forecast on the company's business
// days: a duplicate due on a Saturday on the Monday, or after the holiday
// that Monday is, as the company's holidays say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/ParcelasTitulo.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "regras/compras/NFeEntrada.h"
#include "tests/Lib/core/SessaoCliente.h"

// Company 1 in São Paulo with 21 April (Tiradentes, a Monday in 2025)
// registered as a national holiday. The note's duplicates fall on Wednesday
// 9 April, Saturday 19 April and Saturday 10 May 2025.
TEST(TituloNFeEntrada, PrevisaoNoDiaUtilDaEmpresa) {
  TSessaoCliente Sessao;
  Sessao.Executa({
      "update EMPRESAS set FK_ESTADOS = 35, CODIGOMUNICIPIO = 3550308, MUNICIPIO = 'São Paulo' where PK = 1",
      "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO) values (1, '21/04', 'S', 'F')",
  });
  TVEZuNFe Componente;
  ASSERT_TRUE(Componente.Notas().CarregaArquivoNFe(std::string(KV_PASTA_FIXTURES) + "/compras/nfe-normal.xml"));
  const std::optional<NFeEntrada::TTituloEntrada> T =
      NFeEntrada::TituloEntrada(Componente.Notas().PegaItemNFe(0).NFe, 6, ProximoDiaUtilEmpresa);
  ASSERT_TRUE(T.has_value());
  std::vector<std::string> Previsoes;
  for (const NFeEntrada::TParcelaEntrada& P : T->Parcelas)
    Previsoes.push_back(FormatDateTime("dd/mm/yyyy", P.DataVencimento) + " " +
                        FormatDateTime("dd/mm/yyyy", P.DataPrevisao));
  EXPECT_EQ(Previsoes, (std::vector<std::string>{"09/04/2025 09/04/2025", "19/04/2025 22/04/2025",
                                                 "10/05/2025 12/05/2025"}));
  TabelaFeriados().Close();
}
