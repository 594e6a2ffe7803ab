// C6 and ABC Brasil: check digits, free fields, barcodes, typeable lines,
// printed fields and the bank selector.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/C6.h"
#include "tests/boleto/Cnab.h"
#include "boleto/FuncoesBoleto.h"
#include "tests/boleto/MensagemDe.h"

namespace {

TVEZuTitulo& NovoTitulo(TVEZuBoleto& Boleto, const std::string& Carteira,
                        const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.AtribuiVencimento(EncodeDate(2025, 3, 10));
  T.AtribuiValorDocumento(Currency::DeTexto("150.75"));
  return T;
}

}  // namespace

TEST(C6, Seletor) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoC6);
  EXPECT_EQ(Boleto.Banco.Numero(), 336);
  EXPECT_EQ(Boleto.Banco.Digito(), 0);
  EXPECT_EQ(Boleto.Banco.Nome(), "C6BANK");
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(Boleto.Banco.PegaCodigosMoraAceitos(), "0");
  EXPECT_EQ(Boleto.Banco.LayoutVersaoArquivo(), 22);
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), "Pagar preferencialmente nas agencias do C6BANK");
}

TEST(C6, DigitoDoNossoNumero) {
  const struct {
    const char *Carteira, *NossoNumero, *Digito;
  } Casos[] = {
      {"10", "1", "2"},  // 1x2 + 1x7 = 9
      {"10", "8", "P"},  // 8x2 + 1x7 = 23, remainder 1
      {"10", "2", "0"},  // 2x2 + 1x7 = 11, remainder 0
  };
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoC6);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    const TVEZuTitulo& T = NovoTitulo(Boleto, C.Carteira, C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
  }
}

TEST(C6, CampoLivreCodigoDeBarrasELinha) {
  const struct {
    TVEZuResponEmissao Emissao;
    const char* Final;
  } Casos[] = {
      {tbCliEmite, "4"},        {tbBancoEmite, "3"},    {tbBancoReemite, "3"},
      {tbBancoNaoReemite, "3"}, {tbBancoPreEmite, "3"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(static_cast<int>(C.Emissao));
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobBancoC6);
    Boleto.Cedente.CodigoCedente = "123";
    Boleto.Cedente.ResponEmissao = C.Emissao;
    const TVEZuTitulo& T = NovoTitulo(Boleto, "10", "1");
    EXPECT_EQ(Boleto.Banco.BancoClass().MontaCampoLivre(T),
              std::string("000000000123000000000110") + C.Final);
    if (C.Emissao == tbCliEmite) {
      const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
      EXPECT_EQ(Barras, "33697101600000150750000000001230000000001104");
      EXPECT_EQ(Boleto.Banco.BancoClass().MontaLinhaDigitavel(Barras, T),
                "33690.00009 00001.230002 00000.011049 7 10160000015075");
    }
  }
}

TEST(C6, CamposImpressos) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoC6);
  Boleto.Cedente.AtribuiAgencia("0278");
  const TVEZuTitulo& T = NovoTitulo(Boleto, "10", "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.PegaNossoNumeroImpresso(T), "0000000001");
  EXPECT_EQ(Banco.PegaAgenciaContaImpressa(T), "0278 / 4567890");
  Boleto.Cedente.CodigoCedente = "0004567890";
  EXPECT_EQ(Banco.PegaAgenciaContaImpressa(T), "0278 / 4567890");
}

TEST(C6, CodigoDoTipoDeAutorizacao) {
  const struct {
    int Ordinal;
    const char* Codigo;
  } Casos[] = {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}};
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoC6);
  auto& C6 = dynamic_cast<TVEZuBancoC6&>(Boleto.Banco.BancoClass());
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Ordinal);
    EXPECT_EQ(C6.PegaCodigoTipoAutorizacao(static_cast<TVEZuTipoPagamento>(C.Ordinal)), C.Codigo);
  }
}

TEST(C6, SemCnab240) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoC6);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(MensagemDe([&] { Banco.MontaCabecalhoRemessa240(1); }),
            "Não permitido para o layout deste banco.");
  EXPECT_EQ(MensagemDe([&] { Banco.LeRetorno240({}); }),
            "Não permitido para o layout deste banco.");
}

TEST(ABCBrasil, Seletor) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoABCBrasil);
  EXPECT_EQ(Boleto.Banco.Numero(), 246);
  EXPECT_EQ(Boleto.Banco.Digito(), 2);
  EXPECT_EQ(Boleto.Banco.Nome(), "ABC Brasil");
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(Boleto.Banco.PegaTamanhoConta(), 8);
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(),
            "Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso");
}

TEST(ABCBrasil, DigitoECamposImpressos) {
  const struct {
    const char *Agencia, *Carteira, *NossoNumero, *Digito;
  } Casos[] = {
      {"0001", "110", "123", "6"},
      {"0278", "110", "123", "2"},
      {"0000", "000", "19", "0"},  // 9x2 = 18 -> 9, + 1 = 10
  };
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoABCBrasil);
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Agencia) + "/" + C.NossoNumero);
    Boleto.Cedente.AtribuiAgencia(C.Agencia);
    const TVEZuTitulo& T = NovoTitulo(Boleto, C.Carteira, C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
  }
  Boleto.Cedente.AtribuiAgencia("0001");
  const TVEZuTitulo& T = NovoTitulo(Boleto, "110", "123");
  EXPECT_EQ(Boleto.Banco.BancoClass().PegaNossoNumeroImpresso(T), "00015/110/0000000123-6");
  Boleto.Cedente.AtribuiAgencia("0278");
  EXPECT_EQ(Boleto.Banco.BancoClass().PegaAgenciaContaImpressa(T), "02785/4567890");
}

TEST(ABCBrasil, CampoLivreCodigoDeBarrasELinha) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoABCBrasil);
  Boleto.Cedente.AtribuiAgencia("0278");
  Boleto.Cedente.Operacao = "1234567";
  const TVEZuTitulo& T = NovoTitulo(Boleto, "110", "123");
  EXPECT_EQ(Boleto.Banco.BancoClass().MontaCampoLivre(T), "0278110123456700000001232");
  const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Barras, "24697101600000150750278110123456700000001232");
  EXPECT_EQ(Boleto.Banco.BancoClass().MontaLinhaDigitavel(Barras, T),
            "24690.27813 10123.456708 00000.012328 7 10160000015075");
}

TEST(ABCBrasil, TabelasDeOcorrencias) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoABCBrasil);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  struct {
    TVEZuLayoutRemessa Layout;
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    std::string Texto;
  } const Casos[] = {
      {c400, 19, toRetornoRecebimentoInstrucaoProtestar,
       "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
      {c240, 19, toRetornoRecebimentoInstrucaoProtestar,
       "19-Confirmação Recebimento Instrução de Protesto"},
      {c240, 22, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
      {c240, 37, toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
      {c400, 53, toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
      {c240, 53, toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
      {c240, 17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
       "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
      {c400, 17, toRetornoLiquidadoEmCartorio,
       "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
      {c400, 96, toRemessaAlterarSeuNumero,
       "96-Confirma Recebimento de Instrução de Alteração do \u2018Seu Número\u2019"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    Boleto.LayoutRemessa = Caso.Layout;
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(Caso.Codigo), Caso.Tipo);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(Caso.Tipo), Caso.Texto);
  }
  Boleto.LayoutRemessa = c400;
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(22), toRetornoRetiradoDeCartorio);
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(37), toRetornoOutrasOcorrencias);
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(99), toRetornoOutrasOcorrencias);
  for (const TVEZuTipoOcorrencia Tipo :
       {toRetornoRetiradoDeCartorio, toRetornoBaixadoInstAgencia, toRetornoOutrasOcorrencias}) {
    SCOPED_TRACE(static_cast<int>(Tipo));
    EXPECT_EQ(MensagemDe([&] { Banco.DescreveTipoOcorrencia(Tipo); }),
              "Tipo de Ocorrência de Retorno não suportada!");
    EXPECT_EQ(MensagemDe([&] { Banco.DescreveMotivoRejeicaoTexto(Tipo, "01"); }),
              "Tipo de Ocorrência de Retorno não suportada!");
  }

  struct {
    TVEZuTipoOcorrencia Tipo;
    std::string Motivo, Texto;
  } const Motivos[] = {
      {toRetornoDebitoTarifas, "99", "Tarifa Sobre Instruções de Protesto/Sustação \u2013 Mês anterior"},
      {toRetornoRegistroConfirmado, "99", ""},
      {toRetornoTituloEmSer, "99", "99 - Outros Motivos"},
      {toRetornoRegistroRecusado, "AB", "SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS"},
      {toRetornoRegistroRecusado, "ab", ""},
      {toRetornoAlteracaoDadosRejeitados, "HD", "TÍTULO COM ACEITE"},
      {toRetornoLiquidado, "15", "Título Excluído"},
      {toRetornoBaixaAutomatica, "10", "Comandada Cliente Arquivo"},
  };
  for (const auto& Caso : Motivos) {
    SCOPED_TRACE(Caso.Motivo);
    EXPECT_EQ(Banco.DescreveMotivoRejeicaoTexto(Caso.Tipo, Caso.Motivo), Caso.Texto);
  }
}

TEST(C6, TabelasDeOcorrencias) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoC6);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(11), toRetornoOutrasOcorrencias);
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoOutrasOcorrencias), "");
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(21), toRetornoRecebimentoInstrucaoNaoProtestar);
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoRecebimentoInstrucaoNaoProtestar), "21");
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoRecebimentoInstrucaoNaoProtestar),
            "21-Confirma instrução de não protestar");

  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } Comandos[] = {{7, toRemessaAlterarUsoEmpresa},
                  {34, toRemessaBaixaPorPagtoDiretoCedente},
                  {90, toRemessaOutrasAlteracoes}};
  for (const auto& C : Comandos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Tipo);
    EXPECT_EQ(Banco.ConverteOcorrenciaRemessaParaCodigo(C.Tipo), ZerosEsquerda(C.Codigo, 2));
  }
  EXPECT_EQ(Banco.ConverteOcorrenciaRemessaParaCodigo(toRemessaDebitarEmConta), "01");

  const struct {
    TVEZuTipoOcorrencia Tipo;
    int Motivo;
    const char* Texto;
  } Motivos[] = {
      {Banco.ConverteCodigoParaOcorrencia(35), 9238, "9238-Pagador Rejeita Boleto"},
      {Banco.ConverteCodigoParaOcorrencia(35), 9024, "9024-Identificação do título inválida"},
      {Banco.ConverteCodigoParaOcorrencia(35), 1, "0001 - Outros Motivos"},
      {Banco.ConverteCodigoParaOcorrencia(10), 0, "0000-Baixa comandada cliente arquivo"},
      {Banco.ConverteCodigoParaOcorrencia(10), 9024, "9024-Identificação do título inválida"},
      {toRetornoLiquidado, 12345, "1234 - Outros Motivos"},
      // Given alike by a refused entry and a refused change, each besides its own.
      {toRetornoRegistroRecusado, 9252, "9252-Quantidade de pagamento parcial inválido"},
      {toRetornoAlteracaoDadosRejeitados, 9252, "9252-Quantidade de pagamento parcial inválido"},
      {toRetornoRegistroRecusado, 9052, "9052-Data de desconto 2 inválida"},
      {toRetornoLiquidado, 9052, "9052-Data de desconto inválida"},
      {toRetornoAlteracaoDadosRejeitados, 9113,
       "9113-Não permitimos troca de carteira no evento de Alteração de Outros Dados"},
      {toRetornoRegistroRecusado, 9113, "9113 - Outros Motivos"},
      {toRetornoRegistroRecusado, 9001, "9001-Sacado bloqueado por atraso"},
      {toRetornoAlteracaoDadosRejeitados, 9001, "9001 - Outros Motivos"},
  };
  for (const auto& M : Motivos) {
    SCOPED_TRACE(M.Motivo);
    EXPECT_EQ(Banco.DescreveMotivoRejeicao(M.Tipo, M.Motivo), M.Texto);
  }
}
