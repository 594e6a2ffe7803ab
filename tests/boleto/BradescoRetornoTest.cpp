// The Bradesco family's return codes, motives and the return files read
// through the base readers.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/BRCode.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"

namespace {

class RetornoBradesco : public ::testing::Test {
protected:
  RetornoBradesco() { PreparaCedente(Boleto, cobBradesco); }
  TVEZuBancoClass& Banco() { return Boleto.Banco.BancoClass(); }
  const TVEZuTitulo& Titulo(size_t Indice) { return Boleto.ListadeBoletos.PegaTitulo(Indice); }

  TVEZuBoleto Boleto;
};

// A title as a return gives it: carteira 09, and these.
struct TTituloLido {
  const char* SeuNumero;
  const char* NossoNumero;
  TVEZuTipoOcorrencia Tipo;
  const char* Valor;
  const char* Recebido;
  std::vector<std::string> Motivos, Textos;
};

void ConfereTitulosLidos(const TListadeBoletos& Lista, std::initializer_list<TTituloLido> Titulos) {
  ASSERT_EQ(Lista.Quantidade(), Titulos.size());
  size_t Indice = 0;
  for (const TTituloLido& Esperado : Titulos) {
    SCOPED_TRACE(Indice);
    const TVEZuTitulo& T = Lista.PegaTitulo(Indice++);
    EXPECT_EQ(T.SeuNumero, Esperado.SeuNumero);
    EXPECT_EQ(T.NossoNumero(), PreencheEsquerda(Esperado.NossoNumero, 11));
    EXPECT_EQ(T.Carteira(), "09");
    EXPECT_EQ(T.Ocorrencia.Tipo, Esperado.Tipo);
    EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto(Esperado.Valor));
    EXPECT_EQ(T.ValorRecebido, Currency::DeTexto(Esperado.Recebido));
    EXPECT_EQ(T.MotivoRejeicaoComando, Esperado.Motivos);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, Esperado.Textos);
  }
}

}  // namespace

TEST_F(RetornoBradesco, CodigosDeOcorrenciaPorLayout) {
  const struct {
    TVEZuLayoutRemessa Layout;
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* CodigoDeVolta;
    const char* Descricao;
  } Casos[] = {
      {c240, 15, toRetornoBaixadoFrancoPagamento, "15", "15-Franco de Pagamento"},
      {c400, 15, toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório"},
      {c240, 24, toRetornoRetiradoDeCartorio, "24",
       "24-Retirada de Cartório e Manutenção em Carteira"},
      {c400, 24, toRetornoEntradaRejeitaCEPIrregular, "24",
       "24-Entrada Rejeitada por CEP Irregular"},
      {c240, 48, toRemessaTransferenciaCarteira, "48",
       "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
      {c400, 48, toRetornoOutrasOcorrencias, "02", ""},  // no row in CNAB 400
      // Two rows under CNAB 240: the layout's table answers first.
      {c240, 20, toRetornoRecebimentoInstrucaoSustarProtesto, "46",
       "46-Instrução para Cancelar Protesto Confirmada"},
      {c400, 20, toRetornoRecebimentoInstrucaoSustarProtesto, "20",
       "20-Confirmação Recebimento Instrução Sustação de Protesto"},
      {c400, 2, toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
      {c240, 6, toRetornoLiquidado, "06", "06-Liquidação Normal"},
      {c400, 32, toRetornoComandoRecusado, "32", "32-Instrução Rejeitada"},
      {c240, 26, toRetornoComandoRecusado, "26", "26-Instrução Rejeitada"},
      {c400, 99, toRetornoOutrasOcorrencias, "02", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Layout) + "/" + std::to_string(C.Codigo));
    Boleto.LayoutRemessa = C.Layout;
    EXPECT_EQ(Banco().ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(Banco().ConverteOcorrenciaParaCodigo(C.Tipo), C.CodigoDeVolta);
    EXPECT_EQ(Banco().DescreveTipoOcorrencia(C.Tipo), C.Descricao);
  }
}

TEST_F(RetornoBradesco, TextosDosMotivos) {
  const struct {
    TVEZuTipoCobranca Banco;
    TVEZuTipoOcorrencia Tipo;
    const char* Codigo;
    const char* Texto;
  } Casos[] = {
      {cobBradesco, toRetornoRegistroConfirmado, "P3", "P3-Chave Pix Inválida"},
      {cobBradesco, toRetornoRegistroConfirmado, "P9", "P9 - Outros Motivos"},
      {cobBradesco, toRetornoRegistroConfirmado, "00", "00-Ocorrencia aceita"},
      {cobBradesco, toRetornoLiquidado, "AB", "AB - Outros Motivos"},
      {cobBradesco, toRetornoLiquidado, "P3", "P3 - Outros Motivos"},  // P texts: entries only
      {cobBradesco, toRetornoLiquidado, "00", "00-Titulo pago com dinheiro"},
      {cobBradesco, toRetornoRegistroRecusado, "05", "05-Codigo de Ocorrencia nao numerico"},
      {cobBradesco, toRetornoRegistroRecusado, "07", "Agencia\\Conta\\Digito invalido"},
      {cobBradesco, toRetornoRegistroRecusado, "99", "99 - Outros Motivos"},
      {cobBradesco, toRetornoBaixaRejeitada, "77",
       "70-Transferencia para desconto nao permitido para a carteira"},
      {cobBradesco, toRetornoBaixadoViaArquivo, "10", "10=Baixa comandada pelo cliente"},
      {cobBradesco, toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no Bradesco"},
      {cobBradesco, toRetornoDebitoTarifas, "110", "110-Tarifa reg/pagto Bradesco Expresso"},
      {cobBradesco, toRetornoDebitoTarifas, "09", "09 - Outros Motivos"},
      {cobBradesco, toRetornoLiquidadoEmCartorio, "15", "15-Pago com cheque"},
      {cobBradesco, toRetornoOcorrenciasDoSacado, "116",
       "116-Pagador aceita/reconhece o faturamento"},
      {cobBradesco, toRetornoVencimentoAlterado, "00", "00 - Outros Motivos"},  // no table
      // A refused change of data: Bradesco's own words, then the Bradesco-style list.
      {cobBradesco, toRetornoAlteracaoOutrosDadosRejeitada, "54",
       "54-Beneficiário Final não informado"},
      {cobBradesco, toRetornoAlteracaoOutrosDadosRejeitada, "05",
       "05-Código da ocorrência não numérico"},
      {cobBradesco, toRetornoAlteracaoOutrosDadosRejeitada, "07", "07 - Outros Motivos"},
      {cobBancoAthenaBradesco, toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no Bradesco"},
      // QI SCD puts its name where the bank's stands, also inside words.
      {cobBancoQITechSCD, toRetornoDebitoTarifas, "110", "110-Tarifa reg/pagto QI Tech"},
      {cobBancoQITechSCD, toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no QI Tech"},
      {cobBancoQITechSCD, toRetornoBaixaRejeitada, "42",
       "42-Codigo para baixa/devolucao via TeleQI Tech invalido"},
      {cobBancoQITechSCD, toRetornoComandoRecusado, "28",
       "28-Código de desconto via TeleQI Tech inválido"},
      {cobBancoQITechSCD, toRetornoRegistroConfirmado, "P1", "P1-Registrado com QR CODE PIX"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Banco) + " " + C.Codigo + " " + std::to_string(C.Tipo));
    Boleto.Banco.AtribuiTipoCobranca(C.Banco);
    EXPECT_EQ(Banco().DescreveMotivoRejeicaoTexto(C.Tipo, C.Codigo), C.Texto);
  }
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), "Pagável preferencialmente na QI SCD");
}

TEST_F(RetornoBradesco, LeOArquivoCnab400) {
  Banco().LeRetorno400(LeArquivoRetorno(ArquivoDeTeste("bradesco_cnab400.ret")));
  EXPECT_EQ(Boleto.NumeroArquivo, 7);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  EXPECT_EQ(Boleto.DataCreditoLanc, EncodeDate(2025, 3, 4));

  ConfereTitulosLidos(Boleto.ListadeBoletos, {
                                                 {"PED-1001",
                                                  "1",
                                                  toRetornoRegistroConfirmado,
                                                  "150",
                                                  "0",
                                                  {"P1"},
                                                  {"P1-Registrado com QR CODE PIX"}},
                                                 {"PED-1002",
                                                  "2",
                                                  toRetornoLiquidado,
                                                  "200",
                                                  "201.50",
                                                  {"00"},
                                                  {"00-Titulo pago com dinheiro"}},
                                                 {"PED-1003",
                                                  "7",
                                                  toRetornoRegistroRecusado,
                                                  "99.90",
                                                  "0",
                                                  {"08", "10"},
                                                  {"Nosso numero invalido", "Carteira invalida"}},
                                                 {"",
                                                  "0",
                                                  toRetornoDebitoTarifas,
                                                  "0",
                                                  "0",
                                                  {"13"},
                                                  {"13-Tarifa titulo pago no Bradesco"}},
                                             });
  EXPECT_EQ(Titulo(1).DataCredito, EncodeDate(2025, 3, 6));
  EXPECT_EQ(Titulo(1).ValorMoraJuros, Currency::DeTexto("1.50"));
  EXPECT_EQ(Titulo(1).Liquidacao.Banco, 237);

  // The type-4 line gives the first title its PIX code; the blank one gives nothing.
  TVEZuTitulo& ComPix = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(ComPix.PegaQrCodePix().Url(),
            "pix.example.com/qr/v2/cobv/5f1e7c2a0b3d4c8e9a612d4f7e8b9c10");
  EXPECT_EQ(ComPix.PegaQrCodePix().TxId(), "K2R8Q4W7E1T5Y9U3I6O0P2A4S8D7F1G5H");
  TVEZuBRCode Lido;
  Lido.LeTexto(ComPix.PegaQrCodePix().Emv());
  EXPECT_EQ(Lido.URL(), "pix.example.com/qr/v2/cobv/5f1e7c2a0b3d4c8e9a612d4f7e8b9c10");
  EXPECT_EQ(Lido.MerchantName(), "Empresa Acao Ltda");
  EXPECT_EQ(Lido.PostalCode(), "01310100");
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(1).PegaQrCodePix().Emv(), "");

  // Taking the beneficiary from the file: its name in Windows-1252.
  TVEZuBoleto Outro;
  Outro.Banco.AtribuiTipoCobranca(cobBradesco);
  Outro.LeCedenteRetorno = true;
  Outro.Banco.BancoClass().LeRetorno400(LeArquivoRetorno(ArquivoDeTeste("bradesco_cnab400.ret")));
  EXPECT_EQ(Outro.Cedente.Nome, "EMPRESA ÁGUA LIMPA LTDA");
  EXPECT_EQ(Outro.Cedente.Conta(), "0039232");
}

TEST_F(RetornoBradesco, Tipo4AntesDoPrimeiroTituloNaoTemTitulo) {
  Boleto.LeCedenteRetorno = true;
  const std::string Tipo4 = MontaLinha(
      400, {{1, "4"}, {29, "pix.example.com/qr/1"}, {106, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}});
  Banco().LeRetorno400({MontaLinha(400, {{77, "237"}}), Tipo4,
                        MontaLinha(400, {{1, "1"}, {71, "00000000005"}, {109, "02"}}), Tipo4,
                        MontaLinha(400, {{1, "9"}})});
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(0).PegaQrCodePix().Url(), "pix.example.com/qr/1");
}

TEST_F(RetornoBradesco, LeOArquivoCnab240) {
  Boleto.LayoutRemessa = c240;
  Banco().LeRetorno240(LeArquivoRetorno(ArquivoDeTeste("bradesco_cnab240.ret")));
  EXPECT_EQ(Boleto.NumeroArquivo, 7);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));

  // CNAB 240 motives are described by the numeric table, which the family has not.
  ConfereTitulosLidos(
      Boleto.ListadeBoletos,
      {
          {"PED-1001", "1", toRetornoRegistroConfirmado, "150", "0", {}, {}},
          {"PED-1002", "2", toRetornoLiquidado, "200", "201.50", {}, {}},
          {"PED-1003", "7", toRetornoComandoRecusado, "99.90", "0", {"08", "10"}, {"", ""}},
      });
  EXPECT_EQ(Titulo(1).CaracTitulo, tcVinculada);
  EXPECT_EQ(Titulo(2).Vencimento(), EncodeDate(2025, 3, 20));
  EXPECT_EQ(Titulo(1).DataOcorrencia, EncodeDate(2025, 3, 5));
  EXPECT_EQ(Titulo(1).DataCredito, EncodeDate(2025, 3, 6));
  EXPECT_EQ(Titulo(0).DataCredito, 0);
  EXPECT_EQ(Banco().DescreveTipoOcorrencia(Titulo(2).Ocorrencia.Tipo), "26-Instrução Rejeitada");
}
