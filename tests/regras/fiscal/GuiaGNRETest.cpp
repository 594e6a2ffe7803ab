#include "regras/fiscal/GuiaGNRE.h"

#include <gtest/gtest.h>

namespace {

TEmitenteGNRE Emitente() {
  return {.CNPJ = "12.345.678/0001-95",
          .CPF = "",
          .Nome = "EMPRESA DE TESTE LTDA",
          .InscrEstad = "123.456.789.110",
          .Endereco = "RUA DAS FLORES",
          .Numero = "100",
          .Complemento = "SALA 2",
          .SiglaEstados = "SP",
          .CEP = "01001-000",
          .Telefone = "(11) 3333-4444",
          .CodigoMunicipio = 3550308};
}

TNotaGNRE Nota() {
  return {.CodigoNota = 1234,
          .NomeCliente = "CLIENTE DE PERNAMBUCO",
          .CNPJ = "",
          .CPF = "123.456.789-09",
          .InscEstadual = "0321418-40",
          .UF = "PE",
          .CodigoMunicipio = 2611606};
}

}  // namespace

TEST(GuiaGNRE, Identificacao) {
  const struct {
    const char *CNPJ, *CPF;
    int Tipo;
    const char* Documento;
  } Casos[] = {{"12.345.678/0001-95", "123.456.789-09", 1, "12345678000195"},
               {"", "123.456.789-09", 2, "12345678909"},
               {" ./- ", "123.456.789-09", 2, "12345678909"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.CNPJ);
    const TIdentificacaoGNRE I = IdentificacaoGNRE(C.CNPJ, C.CPF);
    EXPECT_EQ(I.Tipo, C.Tipo);
    EXPECT_EQ(I.Documento, C.Documento);
  }
}

TEST(GuiaGNRE, MunicipioEndereco) {
  EXPECT_EQ(MunicipioGNRE(3550308), "50308");
  EXPECT_EQ(MunicipioGNRE(1100015), "00015");
  EXPECT_EQ(MunicipioGNRE(0), "00000");
  EXPECT_EQ(EnderecoGNRE("RUA A", "10", "FUNDOS"), "RUA A, 10 - FUNDOS");
  EXPECT_EQ(EnderecoGNRE("RUA A", "", "FUNDOS"), "RUA A - FUNDOS");
  EXPECT_EQ(EnderecoGNRE("RUA A", "10", ""), "RUA A, 10");
}

TEST(GuiaGNRE, CamposDaGuia) {
  const TValoresGNRE V{.Receita = 100099,
                       .Valor = Currency::DeTexto("150.25"),
                       .Vencimento = EncodeDate(2024, 3, 20),
                       .Pagamento = EncodeDate(2024, 3, 18),
                       .Convenio = 7,
                       .Periodo = 0,
                       .Referencia = EncodeDate(2024, 3, 15),
                       .Parcela = 1};
  const TCamposGuiaGNRE G = MontaCamposGuiaGNRE(Emitente(), Nota(), V);
  EXPECT_EQ(G.UfFavorecida, "PE");
  EXPECT_EQ(G.Receita, 100099);
  EXPECT_EQ(G.Emitente.Tipo, 1);
  EXPECT_EQ(G.Emitente.Documento, "12345678000195");
  EXPECT_EQ(G.TipoDocOrigem, 10);
  EXPECT_EQ(G.DocOrigem, "1234");
  EXPECT_EQ(G.IdentificadorGuia, "1234");
  EXPECT_EQ(G.Produto, 20);
  EXPECT_EQ(G.Valor, Currency::DeTexto("150.25"));
  EXPECT_EQ(G.Convenio, "7");
  EXPECT_EQ(G.InscricaoEstadualEmitente, "123456789110");
  EXPECT_EQ(G.EnderecoEmitente, "RUA DAS FLORES, 100 - SALA 2");
  EXPECT_EQ(G.MunicipioEmitente, "50308");
  EXPECT_EQ(G.CepEmitente, "01001000");
  EXPECT_EQ(G.TelefoneEmitente, "1133334444");
  EXPECT_EQ(G.Destinatario.Tipo, 2);
  EXPECT_EQ(G.Destinatario.Documento, "12345678909");
  EXPECT_EQ(G.InscricaoEstadualDestinatario, "032141840");
  EXPECT_EQ(G.MunicipioDestinatario, "11606");
  EXPECT_EQ(G.Mes, "03");
  EXPECT_EQ(G.Ano, 2024);
  EXPECT_EQ(G.Parcela, 1);
}

TEST(GuiaGNRE, ArquivoDaGuia) {
  EXPECT_EQ(NomeArquivoGNRE(1, 1234, 100099, "2024000123"), "GNRE-001-000001234-100099-2024000123.xml");
  EXPECT_EQ(MontaCaminhoArquivoGNRE("/raiz", EncodeDate(2024, 4, 1), 1, 1234, 100099, "77"),
            "/raiz/2024-04/GNRE-001-000001234-100099-77.xml");
  const struct {
    const char* Recibo;
    bool Valido;
  } Recibos[] = {{"2024000123", true}, {"", false}, {"../1", false}, {"12a", false}};
  for (const auto& R : Recibos) EXPECT_EQ(ReciboGNREValido(R.Recibo), R.Valido) << R.Recibo;
  EXPECT_TRUE(ReciboGNREValido(std::string(50, '9')));
  EXPECT_FALSE(ReciboGNREValido(std::string(51, '9')));
}

TEST(GuiaGNRE, Logs) {
  EXPECT_EQ(MontaLogLoteGNRE({.Ambiente = taHomologacao,
                              .Versao = "2.00",
                              .Codigo = 402,
                              .Descricao = "Lote processado",
                              .Recibo = "77",
                              .Recebimento = EncodeDate(2024, 4, 1) + EncodeTime(8, 5, 9, 0)}),
            "Ambiente.........: Homologação\rVersão Aplicativo: 2.00\rStatus...........: 402 - Lote processado\r"
            "Recibo...........: 77\rData/Hora Recbto.: 01/04/2024 - 08:05:09\r");
  EXPECT_EQ(MontaLogConfigUFGNRE({.Ambiente = taProducao,
                                  .Versao = "1.00",
                                  .Codigo = 450,
                                  .Descricao = "Consulta realizada",
                                  .UF = "PE",
                                  .ExigeUfFavorecida = "S",
                                  .ExigeReceita = "N"}),
            "Ambiente.........: Produção\rVersão Aplicativo: 1.00\rStatus...........: 450 - Consulta realizada\r"
            "Estado...........: PE\rExige UF Favorec.: SIM\rExige Cód Receita: NÃO\r");
}
