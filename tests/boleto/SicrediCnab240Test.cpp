// Sicredi CNAB 240 remittance: headers, segments per title with and without
// a PIX key, protest codes and trailers.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Sicredi.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"
#include "tests/boleto/SicrediDoSeletor.h"

namespace {

class Remessa240 {
public:
  explicit Remessa240(const std::string& ChavePix = "") {
    PreparaCedente(Boleto, cobSicred, c240);
    Boleto.Cedente.AtribuiAgencia("0710");
    Boleto.Cedente.AgenciaDigito = "03";
    Boleto.Cedente.CodigoCedente = "12345";
    Boleto.Cedente.PIX.Chave = ChavePix;
  }

  TVEZuTitulo& NovoTitulo() {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.DataProcessamento = EncodeDate(2024, 1, 2);
    T.AtribuiNossoNumero("00123");
    T.AtribuiVencimento(EncodeDate(2024, 6, 10));
    T.AtribuiValorDocumento(Currency::DeTexto("150.75"));
    T.NumeroDocumento = "NF-77";
    T.Sacado.NomeSacado = "joão da silva";
    T.Sacado.CNPJCPF = "123.456.789-09";
    T.Sacado.Logradouro = "Rua Tal";
    T.Sacado.Numero = "10";
    T.Sacado.CEP = "90000-123";
    return T;
  }

  std::vector<std::string> Monta() {
    std::vector<std::string> Remessa{Layout.MontaCabecalhoRemessa240(7)};
    for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
      Remessa.push_back(Layout.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
    Remessa.push_back(Layout.MontaRodapeRemessa240(Remessa));
    return LinhasDaRemessa(Remessa);
  }

  TVEZuBoleto Boleto;
  TVEZuBancoSicredi& Layout{SicrediDoSeletor(Boleto)};
};

}  // namespace

TEST(SicrediCnab240, SegmentosESequencias) {
  const struct {
    const char* Chave;
    std::vector<std::string> Sequencias;
    const char* Lote;
    const char* Arquivo;
    const char* Nome;
    const char* Endereco;
  } Casos[] = {
      {"", {"00001P", "00002Q", "00003R", "00004P", "00005Q", "00006R"}, "000008", "000010",
       "JOAO DA SILVA", "RUA TAL, 10"},
      {"chave@pix.com",
       {"00001P", "00002Q", "00003R", "00004Y", "00005P", "00006Q", "00007R", "00008Y"},
       "000010", "000012", "joao da silva", "Rua Tal, 10"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Chave);
    Remessa240 R(C.Chave);
    TVEZuBoletoPIXQRCode& Pix = R.NovoTitulo().PegaQrCodePix();
    Pix.AtribuiEmv("00020101");
    Pix.AtribuiTxId("TxIdUm");
    R.NovoTitulo();
    const std::vector<std::string> Linhas = R.Monta();
    ASSERT_EQ(Linhas.size(), C.Sequencias.size() + 4);
    EXPECT_TRUE(LargurasCorretas(Linhas, 240));
    for (size_t I = 0; I < C.Sequencias.size(); ++I)
      EXPECT_EQ(Posicoes(Linhas[I + 2], 9, 14), C.Sequencias[I]);
    ConfereTrechos(Linhas[2], {{1, 8, "74800013"},
                               {16, 17, "01"},
                               {18, 37, "00710 0000000392327 "},
                               {38, 62, "2420012320000000000011122"},
                               {63, 77, "NF-77          "},
                               {78, 100, "10062024000000000015075"},
                               {107, 117, "99N02012024"},
                               {221, 224, "3001"}});
    ConfereTrechos(Linhas[3], {{34, 73, std::string(C.Nome) + std::string(27, ' ')},
                               {74, 113, std::string(C.Endereco) + std::string(29, ' ')},
                               {129, 136, "90000123"}});
    if (*C.Chave)
      ConfereTrechos(Linhas[5], {{16, 19, "0104"},
                                 {82, 94, "chave@pix.com"},
                                 {159, 164, "TxIdUm"}});
    const std::string& Lote = Linhas[Linhas.size() - 2];
    const std::string& Arquivo = Linhas.back();
    EXPECT_EQ(Posicoes(Lote, 1, 8), "74800015");
    EXPECT_EQ(Posicoes(Lote, 18, 23), C.Lote);
    EXPECT_EQ(Posicoes(Arquivo, 1, 29), "74899999" + std::string(9, ' ') + "000001" + C.Arquivo);
  }
}

TEST(SicrediCnab240, Cabecalhos) {
  Remessa240 R;
  const std::vector<std::string> Linhas = LinhasDaRemessa({R.Layout.MontaCabecalhoRemessa240(7)});
  ASSERT_EQ(Linhas.size(), 2u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  ConfereTrechos(Linhas[0], {{1, 8, "74800000"},
                             {18, 32, "211222333000181"},
                             {53, 72, "00710 0000000392327 "},
                             {73, 86, "EMPRESA AçãO L"},
                             {103, 109, "SICREDI"},
                             {143, 171, "1" "03032025" "140509" "000007" "081" "01600"}});
  ConfereTrechos(Linhas[1], {{1, 18, "74800011R01  040 2"},
                             {184, 207, "00000007" "03032025" "00000000"}});
}

TEST(SicrediCnab240, ProtestoNegativacaoEEspecie) {
  const struct {
    const char* Caso;
    int DiasProtesto;
    int DiasNegativacao;
    TVEZuTipoOcorrencia Tipo;
    const char* Especie;
    const char* Esperado;  // kind code at 107-108, protest at 221-223
  } Casos[] = {
      {"protesto um dia", 1, 0, toRemessaRegistrar, "DM", "99101"},
      {"negativacao cinco dias", 0, 5, toRemessaRegistrar, "NP", "12805"},
      {"negativacao dois dias", 0, 2, toRemessaRegistrar, "DMI", "03300"},
      {"exclusao de negativacao", 4, 0, toRemessaExcluirNegativacaoSerasa, "BP", "32904"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Remessa240 R;
    TVEZuTitulo& T = R.NovoTitulo();
    T.DataProtesto = C.DiasProtesto ? T.Vencimento() + C.DiasProtesto : T.Vencimento();
    T.DataNegativacao = C.DiasNegativacao ? T.Vencimento() + C.DiasNegativacao : 0;
    T.Ocorrencia.Tipo = C.Tipo;
    T.EspecieDoc = C.Especie;
    T.Sacado.Numero = "";
    const std::string P = R.Monta()[2];
    EXPECT_EQ(Posicoes(P, 107, 108) + Posicoes(P, 221, 223), C.Esperado);
    EXPECT_EQ(Posicoes(R.Monta()[3], 74, 81), "RUA TAL ");
  }
  Remessa240 R;
  R.Boleto.Cedente.ResponEmissao = tbBancoPreEmite;
  const TVEZuTitulo& T = R.NovoTitulo();
  EXPECT_NE(MensagemDe([&] { R.Layout.MontaDetalheRemessa240(T); }).find("pré-emitidos"),
            std::string::npos);
}
