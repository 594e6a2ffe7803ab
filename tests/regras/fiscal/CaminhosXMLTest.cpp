// The XML store's files from the rows' values.
#include "regras/fiscal/CaminhosXML.h"

#include <gtest/gtest.h>

namespace {

const std::string ChaveArmazem = "35240311222333000181550010000001231603092947";

}  // namespace

TEST(CaminhosXML, CadaArquivoDoArmazem) {
  const TDateTime Marco = EncodeDate(2024, 3, 5), Abril = EncodeDate(2024, 4, 30);
  const struct {
    std::string Nome, Caminho, Esperado;
  } Casos[] = {
      {"NF-e", MontaCaminhoXMLNFe("/dados/xml", Marco, ChaveArmazem),
       "/dados/xml/2024-03/" + ChaveArmazem + "-nfe.xml"},
      {"cancelamento", MontaCaminhoXMLCancelamentoNFe("/dados/xml", Marco, ChaveArmazem),
       "/dados/xml/2024-03/" + ChaveArmazem + "-can.xml"},
      {"CC-e", MontaCaminhoXMLCCe("/dados/xml", Abril, ChaveArmazem, 2),
       "/dados/xml/2024-04/" + ChaveArmazem + "-2-cce.xml"},
      {"CC-e 10", MontaCaminhoXMLCCe("D", Abril, ChaveArmazem, 10), "D/2024-04/" + ChaveArmazem + "-10-cce.xml"},
      {"NF-e da CC-e", MontaCaminhoXMLNFeDaCCe("/dados/xml", Marco, ChaveArmazem),
       "/dados/xml/2024-03/" + ChaveArmazem + "-nfe.xml"},
      {"entrada", MontaCaminhoXMLNFeEntrada("/dados/entrada", Marco, "NFe" + ChaveArmazem),
       "/dados/entrada/2024-03/" + ChaveArmazem + "-nfe.xml"},
      {"entrada pontuada",
       MontaCaminhoXMLNFeEntrada("/dados/entrada", Marco, "3524.0311.2223.3300.0181.5500.1000.0001.2316.0309.2947"),
       "/dados/entrada/2024-03/" + ChaveArmazem + "-nfe.xml"},
      {"entrada sem pasta", MontaCaminhoXMLNFeEntrada("", Marco, ChaveArmazem), ""},
      {"inutilização", MontaCaminhoXMLInutilizacao("/dados/xml", "SP", "11.222.333/0001-81", 2024, 55, 1, 5, 12),
       "/dados/xml/Inutilizadas/35241122233300018155001000000005000000012-procInutNFe.xml"},
      {"inutilização AC, ano de dois dígitos",
       MontaCaminhoXMLInutilizacao("D", "AC", "01222333000100", 9, 55, 901, 123456789, 123456790),
       "D/Inutilizadas/12090122233300010055901123456789123456790-procInutNFe.xml"},
  };
  for (const auto& C : Casos) EXPECT_EQ(C.Caminho, C.Esperado) << C.Nome;
}
