/*
 * Reads a returned GNRE guide from XML and runs it through the common fiscal check as mode 5. The
 * municipality table is copied to a temporary folder and its path set before the guide is read.
 * The guide's printout then takes its data from the GNRE component, which therefore has to stay
 * alive until the check ends.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Lib/printing/fiscal/SaidasFiscais.h"
#include "ModoFiscal.h"
#include "fiscal/gnre/GNREGuiaRL.h"
#include "fiscal/gnre/VEZuGNRE.h"
#include "tests/platform/report/Ferramentas.h"

namespace {

// A layout 2.00 guide as the portal returns it.
const char* const GuiaXml =
    "<lote><guia versao=\"2.00\"><situacaoGuia>0</situacaoGuia><ufFavorecida>SP</ufFavorecida>"
    "<tipoGnre>0</tipoGnre><contribuinteEmitente><identificacao><CNPJ>12345678000195</CNPJ>"
    "</identificacao><razaoSocial>JOAO E FILHOS LTDA</razaoSocial>"
    "<endereco>RUA DAS FLORES, 100</endereco><municipio>11606</municipio><uf>PE</uf>"
    "<cep>50010000</cep><telefone>8133334444</telefone></contribuinteEmitente><itensGNRE><item>"
    "<receita>100099</receita><documentoOrigem tipo=\"10\">1234</documentoOrigem>"
    "<referencia><periodo>0</periodo><mes>05</mes><ano>2020</ano></referencia>"
    "<dataVencimento>2020-06-05</dataVencimento><valor tipo=\"11\">150.00</valor>"
    "<valor tipo=\"41\">0.00</valor></item></itensGNRE><valorGNRE>150.00</valorGNRE>"
    "<identificadorGuia>0004321</identificadorGuia>"
    "<dataLimitePagamento>2020-06-05</dataLimitePagamento><nossoNumero>0000000001234567</nossoNumero>"
    "<linhaDigitavel>858000000015000012342024061000000000432100010000</linhaDigitavel>"
    "<codigoBarras>85800000001500001234202406100000000043210001</codigoBarras></guia></lote>";

TEST(ModoGnre, GuiaGnre) {
  TPastaTemporaria Pasta;
  // The folder has to exist first, as copy_file does not create it.
  std::filesystem::create_directories(Pasta / "ibge");
  std::filesystem::copy_file(std::string(KV_PASTA_FIXTURES) + "/fiscal/core/VEZuIBGE.txt", Pasta / "ibge/VEZuIBGE.txt");
  TVEZuGNRE GNRE;
  GNRE.GuiasRetorno().PathArquivoMunicipios = Pasta / "ibge";
  TVEZuGNREGuiaRL Guia;
  Guia.AtribuiVEZuGNRE(&GNRE);
  Guia.MostrarPreview = false;
  // Stops the test if the XML is not read, since there would be no guide to print.
  ASSERT_TRUE(GNRE.GuiasRetorno().LeXml(GuiaXml));
  TKvSaidaGnre Saida(Guia);
  ConfereModoFiscal(Saida,
                    {5, "Preparando GNRE...",
                     [&] {
                       // Printer and copies are read when the check calls this, after the document
                       // has started, so it sees what the dispatcher set and not the values at
                       // this point.
                       return Guia.OpcoesImpressao().Impressora + "|" + std::to_string(Guia.OpcoesImpressao().Copias);
                     },
                     "JOAO E FILHOS LTDA"},
                    Pasta / "");
}

}  // namespace
