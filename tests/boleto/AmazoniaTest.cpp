// Banco da Amazônia: nosso-número length, digit and printed fields, the two
// barcodes and the code tables of both layouts.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Amazonia.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

const std::string SemConvenio = "Banco da Amazonia requer que o número do convênio seja informado.";

void PreparaAmazonia(TVEZuBoleto& Boleto, const std::string& Convenio,
                     TVEZuLayoutRemessa Layout = c400) {
  PreparaCedente(Boleto, cobBancoDaAmazonia, Layout);
  Boleto.Cedente.Convenio = Convenio;
  Boleto.Cedente.AtribuiAgencia("123");
  Boleto.Cedente.AgenciaDigito = "4";
  Boleto.Cedente.AtribuiConta("12345");
  Boleto.Cedente.ContaDigito = "6";
}

TVEZuTitulo& NovoTituloAmazonia(TVEZuBoleto& Boleto, const std::string& Carteira,
                                const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency::DeTexto("150.75"));
  return T;
}

}  // namespace

TEST(Amazonia, TamanhoMaximoDoNossoNumero) {
  const struct {
    const char* Carteira;
    const char* Convenio;
    int Tamanho;
  } Casos[] = {
      {"001", "1234", 20}, {"001", "1234567", 20}, {"002", "1234", 16},
      {"002", " 12 ", 16}, {"002", "   ", 16},     {"002", "12345", 10},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Carteira) + " [" + C.Convenio + "]");
    TVEZuBoleto Boleto;
    PreparaAmazonia(Boleto, C.Convenio);
    EXPECT_EQ(Boleto.Banco.CalculaTamanhoMaximoNossoNumero(C.Carteira, "1", C.Convenio), C.Tamanho);
  }
  TVEZuBoleto Boleto;
  PreparaAmazonia(Boleto, "");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.CalculaTamanhoMaximoNossoNumero("002", "1", ""); }),
            SemConvenio);
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("002");
  EXPECT_EQ(MensagemDe([&] { T.AtribuiNossoNumero("1"); }), SemConvenio);
}

TEST(Amazonia, DigitoENossoNumeroImpresso) {
  const struct {
    const char* Convenio;
    const char* NossoNumero;
    const char* Digito;
    const char* Impresso;
  } Casos[] = {
      // Products 7, 16, 27, 8, 15, 24, 35, 48, 63, 0, 9: sum 252, remainder 10.
      {"1234", "1234567890123456", "1", "1234567890123456.1"},
      // Sum 115, remainder 5: only the first 11 characters count.
      {"1234", "1234567890", "6", "0000001234567890.6"},
      {"1234", "8000000000000000", "X", "8000000000000000.X"},
      {"1234", "0", "0", "0000000000000000.0"},
      // A convênio of 5 characters: 10 digits and no digit printed.
      {"12345", "1234567890", "", "1234567890"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    TVEZuBoleto Boleto;
    PreparaAmazonia(Boleto, C.Convenio);
    const TVEZuTitulo& T = NovoTituloAmazonia(Boleto, "002", C.NossoNumero);
    if (*C.Digito) {
      EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
    }
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
  }
  TVEZuBoleto Boleto;
  PreparaAmazonia(Boleto, "12345");
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("002");
  EXPECT_NE(MensagemDe([&] { T.AtribuiNossoNumero("1234567890123456"); }), "(nada)");
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(NovoTituloAmazonia(Boleto, "002", "1")),
            "123-4 / 12345-6");
}

TEST(Amazonia, CodigoDeBarrasELinhaDigitavel) {
  const struct {
    const char* Carteira;
    const char* NossoNumero;
    const char* Barras;
    const char* Linha;
  } Casos[] = {
      {"002", "0000001234567890", "00399971200000150751234123400000012345678908",
       "00391.23419 23400.000016 23456.789082 9 97120000015075"},
      // The last 7 digits, then the due date again.
      {"001", "1234567890", "00398971200000150751234456789010052400000000",
       "00391.23443 56789.010057 24000.000000 8 97120000015075"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Carteira);
    TVEZuBoleto Boleto;
    PreparaAmazonia(Boleto, "1234");
    const TVEZuTitulo& T = NovoTituloAmazonia(Boleto, C.Carteira, C.NossoNumero);
    const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
    EXPECT_EQ(Barras, C.Barras);
    EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Barras, T), C.Linha);
  }
  TVEZuBoleto Boleto;
  PreparaAmazonia(Boleto, "1234");
  TVEZuTitulo& T = NovoTituloAmazonia(Boleto, "002", "1");
  T.AtribuiVencimento(0);
  EXPECT_EQ(Boleto.Banco.MontaCodigoBarras(T).substr(5, 4), "0000");
}

TEST(Amazonia, TabelasDeOcorrencias) {
  const struct {
    TVEZuLayoutRemessa Layout;
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } Codigos[] = {
      {c240, 5, toRetornoTransferenciaCarteiraBaixa}, {c400, 5, toRetornoLiquidadoSemRegistro},
      {c400, 9, toRetornoOutrasOcorrencias},          {c400, 4, toRetornoOutrasOcorrencias},
      {c240, 7, toRetornoOutrasOcorrencias},          {c240, 46, toRetornoOutrasOcorrencias},
      {c240, 99, toRetornoOutrasOcorrencias},         {c240, 44, toRetornoChequeDevolvido},
      {c400, 44, toRetornoChequeDevolvido},
  };
  for (const auto& C : Codigos) {
    SCOPED_TRACE(std::to_string(C.Codigo) + (C.Layout == c240 ? " 240" : " 400"));
    TVEZuBoleto Boleto;
    PreparaAmazonia(Boleto, "1234", C.Layout);
    EXPECT_EQ(Boleto.Banco.BancoClass().ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
  }
  const struct {
    TVEZuLayoutRemessa Layout;
    TVEZuTipoOcorrencia Tipo;
    const char* Codigo;
    const char* Descricao;
  } Tipos[] = {
      {c240, toRetornoChequePendenteCompensacao, "50",
       "50 – Título pago com cheque pendente de compensação"},
      {c400, toRetornoChequePendenteCompensacao, "46",
       "46-Título pago com cheque, aguardando compensação"},
      {c240, toRetornoLiquidadoSemRegistro, "17",
       "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
      {c400, toRetornoLiquidadoSemRegistro, "05", "05-Liquidado sem registro"},
      {c400, toRetornoRegistroConfirmado, "02", "02-Confirmação de Entrada de Título"},
      {c240, toRetornoOutrasOcorrencias, "02", ""},
      {c400, toRetornoOutrasOcorrencias, "02", ""},
  };
  for (const auto& C : Tipos) {
    SCOPED_TRACE(std::string(C.Codigo) + (C.Layout == c240 ? " 240" : " 400"));
    TVEZuBoleto Boleto;
    PreparaAmazonia(Boleto, "1234", C.Layout);
    EXPECT_EQ(Boleto.Banco.BancoClass().ConverteOcorrenciaParaCodigo(C.Tipo), C.Codigo);
    EXPECT_EQ(Boleto.Banco.BancoClass().DescreveTipoOcorrencia(C.Tipo), C.Descricao);
  }
  const struct {
    TVEZuLayoutRemessa Layout;
    TVEZuTipoOcorrencia Tipo;
    int Motivo;
    const char* Texto;
  } Motivos[] = {
      {c400, toRetornoBaixado, 15, "15-Protestado"},
      {c240, toRetornoBaixado, 15, "15-Título Excluído"},
      {c240, toRetornoComandoRecusado, 15, "15-Título sacado contra orgão do Poder Público"},
      {c400, toRetornoComandoRecusado, 67, "66-Título/carne rejeitado"},
      {c240, toRetornoRegistroConfirmado, 0, "00-Por meio magnético"},
      {c400, toRetornoLiquidado, 9, "09-Liquidação em cartório"},
      {c400, toRetornoLiquidado, 8, ""},
      {c400, toRetornoOutrasOcorrencias, 0, ""},
  };
  for (const auto& C : Motivos) {
    SCOPED_TRACE(C.Motivo);
    TVEZuBoleto Boleto;
    PreparaAmazonia(Boleto, "1234", C.Layout);
    EXPECT_EQ(Boleto.Banco.DescreveMotivoRejeicao(C.Tipo, C.Motivo), C.Texto);
  }
}

TEST(Amazonia, Seletor) {
  TVEZuBoleto Boleto;
  PreparaAmazonia(Boleto, "1234");
  EXPECT_EQ(Boleto.Banco.Numero(), 3);
  EXPECT_EQ(Boleto.Banco.Digito(), 5);
  EXPECT_EQ(Boleto.Banco.Nome(), "Banco da Amazônia");
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(),
            "Pagar preferencialmente nas agencias do Banco da Amazônia");
}
