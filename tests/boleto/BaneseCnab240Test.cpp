// Banese CNAB 240: headers, segments P, Q and R, trailers and the return
// with its segments T, U and W.
#include <gtest/gtest.h>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

void PreparaBaneseCnab240(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBanese, c240);
  Boleto.Cedente.AtribuiAgencia("12");
  Boleto.Cedente.AtribuiConta("1234567");
  Boleto.Cedente.ContaDigito = "8";
  Boleto.Cedente.Convenio = "1234567";
  Boleto.NomeArqRetorno = "banese.ret ";
}

TVEZuTitulo& NovoTituloBaneseCnab240(TVEZuBoleto& Boleto, const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("1");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF1";
  T.DataDocumento = EncodeDate(2024, 5, 1);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency::DeTexto("150.75"));
  T.Sacado.NomeSacado = "Pagadora Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.CEP = "49010-000";
  return T;
}

}  // namespace

TEST(BaneseCnab240, Remessa) {
  TVEZuBoleto Boleto;
  PreparaBaneseCnab240(Boleto);
  Boleto.Homologacao = true;
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  TVEZuTitulo& Protesto = NovoTituloBaneseCnab240(Boleto, "012345678");
  Protesto.DataProtesto = EncodeDate(2024, 5, 15);
  Protesto.DiasDeProtesto = 5;
  Protesto.PercentualMulta = Currency(2);
  TVEZuTitulo& NoVencimento = NovoTituloBaneseCnab240(Boleto, "000000018");
  NoVencimento.SeuNumero = "PED9";
  NoVencimento.DataProtesto = EncodeDate(2024, 5, 10);
  NoVencimento.DiasDeProtesto = 3;

  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(4)};
  Remessa.push_back(Banco.MontaDetalheRemessa240(Protesto));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  std::vector<std::string> L = LinhasDaRemessa(Remessa);
  ASSERT_EQ(L.size(), 7u);
  EXPECT_TRUE(LargurasCorretas(L, 240));
  ConfereTrechos(L[0], {{1, 72, "04700000         211222333000181" "00000000000001234567"
                                 "000125000001234567" "8 "},
                        {103, 108, "BANESE"},
                        {164, 171, "10100000"},
                        {192, 211, "       REMESSA-TESTE"}});
  ConfereTrechos(L[1], {{74, 103, PreencheEsquerda("Empresa Ação Ltda", 30, U' ')}});
  ConfereTrechos(L[2], {{1, 14, "04700013" "00001P"},
                        {38, 62, "00000000000002345678" "11122"},
                        {196, 229, "0000000000000000000000NF1" "1052060" "09"}});
  ConfereTrechos(L[3], {{9, 14, "00002Q"}});
  ConfereTrechos(L[4], {{9, 14, "00003R"}, {66, 89, "2" "11052024" "000000000000200"}});
  ConfereTrechos(L[5], {{18, 46, "000005000001" "00000000000015075"}});
  ConfereTrechos(L[6], {{18, 29, "000001000007"}});

  // A second remittance numbers its segments from 1 again, one number each.
  Remessa = {Banco.MontaCabecalhoRemessa240(5)};
  Remessa.push_back(Banco.MontaDetalheRemessa240(NoVencimento));
  Remessa.push_back(Banco.MontaDetalheRemessa240(Protesto));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  L = LinhasDaRemessa(Remessa);
  ConfereTrechos(L[2], {{9, 14, "00001P"}, {196, 227, PreencheEsquerda("PED9", 25) + "1031060"}});
  for (size_t I = 3; I < 8; ++I) {
    SCOPED_TRACE(I);
    ConfereTrechos(L[I], {{9, 13, ZerosEsquerda(static_cast<int64_t>(I) - 1, 5)}});
  }
  ConfereTrechos(L[5], {{14, 14, "P"}});
  ConfereTrechos(L[8], {{18, 46, "000008000002" "00000000000030150"}});

  Protesto.Ocorrencia.Tipo = toRemessaBaixar;
  EXPECT_EQ(MensagemDe([&] { Banco.MontaDetalheRemessa240(Protesto); }),
            "A remessa CNAB 240 do Banese só registra títulos novos: o título 012345678 traz "
            "outra ocorrência.");
}

TEST(BaneseCnab240, Retorno) {
  TVEZuBoleto Boleto;
  PreparaBaneseCnab240(Boleto);
  Boleto.Cedente.CodigoCedente = "345678";
  const std::string Cabecalho = MontaLinha(
      240, {{1, "04700000"}, {53, "00012"}, {59, "345678"}, {73, "EMPRESA"}, {158, "000009"}});
  const std::string Lote =
      MontaLinha(240, {{1, "04700011"}, {18, "2011222333000181"}, {192, "0303202504032025"}});
  auto SegmentoT = [](const std::string& Codigo, const std::string& SeuNumero,
                      const std::string& Banco, const std::string& Liquidacao) {
    return MontaLinha(240, {{1, "04700013"}, {14, "T"}, {16, Codigo}, {40, "01012345678"},
                            {59, "NF1"}, {74, "10052024"}, {82, "000000000015075"},
                            {97, Banco + "00123"}, {106, SeuNumero}, {149, "PAGADORA"},
                            {214, Liquidacao}});
  };
  const std::string SegmentoU = MontaLinha(
      240, {{1, "04700013"}, {14, "U"}, {78, "000000000015075"}, {93, "000000000015000"},
            {138, "0605202407052024"}});
  const std::string SegmentoW = MontaLinha(240, {{1, "04700013"}, {14, "W"}, {16, "03"}, {29, "08"}});
  std::vector<std::string> Linhas{Cabecalho, Lote, SegmentoU,
                                  SegmentoT("06", "0000", "000", "0301"), SegmentoU,
                                  SegmentoT("03", "PED-2", "   ", "08"), SegmentoW,
                                  MontaLinha(240, {{1, "04700015"}}),
                                  MontaLinha(240, {{1, "04799999"}})};
  Boleto.Banco.BancoClass().LeRetorno240(Linhas);
  EXPECT_EQ(Boleto.NumeroArquivo, 9);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  EXPECT_EQ(Boleto.DataCreditoLanc, EncodeDate(2025, 3, 4));
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  const TVEZuTitulo& Pago = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Pago.Ocorrencia.Tipo, toRetornoLiquidado);
  EXPECT_EQ(Pago.NossoNumero(), "012345678");
  EXPECT_EQ(Pago.Carteira(), "01");
  EXPECT_EQ(Pago.SeuNumero, "012345678");
  EXPECT_EQ(Pago.NumeroDocumento, "012345678");
  EXPECT_EQ(Pago.Liquidacao.Banco, 104);
  EXPECT_EQ(Pago.CodigoLiquidacao, "03");
  EXPECT_EQ(Pago.DescricaoLiquidacao, "Agências CAIXA");
  EXPECT_EQ(Pago.Liquidacao.FormaPagamento, "Dinheiro");
  EXPECT_EQ(Pago.ValorPago, Currency::DeTexto("150.75"));
  EXPECT_EQ(Pago.ValorRecebido, Currency::DeTexto("150"));
  EXPECT_EQ(Pago.DataOcorrencia, EncodeDate(2024, 5, 6));
  EXPECT_EQ(Pago.DataCredito, EncodeDate(2024, 5, 7));
  EXPECT_EQ(Pago.Vencimento(), EncodeDate(2024, 5, 10));
  const TVEZuTitulo& Recusado = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Recusado.Liquidacao.Banco, -1);
  EXPECT_EQ(Recusado.SeuNumero, "PED-2");
  EXPECT_EQ(Recusado.MotivoRejeicaoComando, std::vector<std::string>({"8", "08"}));
  EXPECT_EQ(Recusado.DescricaoMotivoRejeicaoComando,
            std::vector<std::string>({"NOSSO NUMERO INVALIDO", "NOSSO NUMERO INVALIDO"}));
  EXPECT_EQ(Recusado.ValorPago, Currency(0));

  Boleto.LeCedenteRetorno = true;
  Boleto.Banco.BancoClass().LeRetorno240(Linhas);
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "345678");

  Linhas[6] = MontaLinha(240, {{1, "04700013"}, {14, "W"}, {16, "03"}, {29, "X8"}});
  try {
    Boleto.Banco.BancoClass().LeRetorno240(Linhas);
    ADD_FAILURE() << "a motive that is no number was read";
  } catch (const EConvertError& Erro) {
    EXPECT_STREQ(Erro.what(), "\"X8\" não é um motivo válido (linha 7 do retorno).");
  }
  Linhas[0] = MontaLinha(240, {{1, "237"}});
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno240(Linhas); }),
            "banese.ret não é um arquivo de retorno do Banese");
}
