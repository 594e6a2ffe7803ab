// Sicredi CNAB 400 remittance: records by the title's data, positions and
// the file name.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Sicredi.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"
#include "tests/boleto/SicrediDoSeletor.h"

namespace {

class Remessa400 {
public:
  explicit Remessa400(const std::string& Modalidade = "1") {
    PreparaCedente(Boleto, cobSicred, c400);
    Boleto.Cedente.AtribuiAgencia("0710");
    Boleto.Cedente.AgenciaDigito = "03";
    Boleto.Cedente.CodigoCedente = "12345";
    Boleto.Cedente.Modalidade = Modalidade;
  }

  TVEZuTitulo& NovoTitulo() {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.DataProcessamento = EncodeDate(2024, 1, 2);
    T.AtribuiNossoNumero("00123");
    T.AtribuiVencimento(EncodeDate(2024, 6, 10));
    T.AtribuiValorDocumento(Currency::DeTexto("150.75"));
    T.NumeroDocumento = "NF-77";
    T.Sacado.NomeSacado = "José da Conceição";
    T.Sacado.CNPJCPF = "123.456.789-09";
    T.Sacado.Logradouro = "Rua Tal";
    T.Sacado.Numero = "10";
    T.Sacado.Bairro = "Centro";
    T.Sacado.Cidade = "Porto Alegre";
    T.Sacado.UF = "RS";
    T.Sacado.CEP = "90000-123";
    return T;
  }

  std::vector<std::string> Monta() {
    std::vector<std::string> Linhas;
    Layout.MontaCabecalhoRemessa400(7, Linhas);
    for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
      Layout.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Linhas);
    Layout.MontaRodapeRemessa400(Linhas);
    return Linhas;
  }

  TVEZuBoleto Boleto;
  TVEZuBancoSicredi& Layout{SicrediDoSeletor(Boleto)};
};

// The record types of a remittance, line by line.
std::string Tipos(const std::vector<std::string>& Linhas) {
  std::string Resultado;
  for (const std::string& Linha : Linhas)
    Resultado += (Resultado.empty() ? "" : " ") + Posicoes(Linha, 1, Linha[0] == '5' ? 2 : 1);
  return Resultado;
}

}  // namespace

TEST(SicrediCnab400, CabecalhoTituloERodape) {
  Remessa400 R;
  R.NovoTitulo();
  const std::vector<std::string> Linhas = R.Monta();
  ASSERT_EQ(Tipos(Linhas), "0 1 9");
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));
  ConfereTrechos(Linhas[0], {{1, 26, "01REMESSA01COBRANCA       "},
                             {27, 45, "1234511222333000181"},
                             {77, 94, "748SICREDI        "},
                             {95, 102, "20250303"},
                             {111, 117, "0000007"},
                             {391, 400, "2.00000001"}});
  ConfereTrechos(Linhas[1], {{1, 6, "1AAA  "},
                             {17, 19, "AAA"},
                             {48, 56, "242001232"},
                             {57, 78, "      20250303 N B    "},
                             {109, 126, "01NF-77     100624"},
                             {127, 139, "0000000015075"},
                             {149, 160, "AN0201240000"},
                             {174, 179, "000000"},
                             {219, 234, "1000012345678909"},
                             {235, 274, "JOSE DA CONCEICAO                       "},
                             {275, 314, "RUA TAL,10,CENTRO,PORTO ALEGRE,RS       "},
                             {327, 334, "90000123"},
                             {395, 400, "000002"}});
  ConfereTrechos(Linhas[2], {{1, 10, "9174812345"}, {395, 400, "000003"}});
}

TEST(SicrediCnab400, RegistrosPelasCondicoesDoTitulo) {
  const struct {
    const char* Caso;
    const char* Modalidade;
    TVEZuTipoOcorrencia Tipo;
    size_t Informativos;
    const char* Tipos;
  } Casos[] = {
      {"com mensagem", "1", toRemessaRegistrar, 3, "0 1 2 5E 6 7 8 9"},
      {"baixa sem registro 2", "1", toRemessaBaixar, 3, "0 1 5E 6 7 8 9"},
      {"dois 5E", "3", toRemessaRegistrar, 6, "0 1 2 5E 5E 6 7 8 9"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Remessa400 R(C.Modalidade);
    R.Boleto.Cedente.PIX.Chave = "chave@pix.com.br";
    TVEZuTitulo& T = R.NovoTitulo();
    T.Ocorrencia.Tipo = C.Tipo;
    T.Mensagem = {"Linha um", "Linha dois"};
    for (size_t I = 0; I < C.Informativos; ++I) T.Informativo.push_back("info " + std::to_string(I + 1));
    T.Sacado.SacadoAvalista = {pJuridica, "Avalista Ltda", "11.222.333/0001-81", "Av. Um", "5",
                               "", "Bairro", "Canoas", "RS", "92000-000"};
    T.ValorDesconto2 = Currency::DeTexto("3");
    T.DataDesconto2 = EncodeDate(2024, 6, 5);
    T.PegaQrCodePix().AtribuiEmv("00020101");
    T.PegaQrCodePix().AtribuiTxId("TxId123");
    const std::vector<std::string> Linhas = R.Monta();
    EXPECT_EQ(Tipos(Linhas), C.Tipos);
    EXPECT_TRUE(LargurasCorretas(Linhas, 400));
    for (size_t I = 0; I < Linhas.size(); ++I)
      EXPECT_EQ(Posicoes(Linhas[I], 395, 400), ZerosEsquerda(static_cast<int64_t>(I) + 1, 6));
    const std::string& Pix = Linhas[Linhas.size() - 2];
    EXPECT_EQ(Posicoes(Pix, 41, 75), std::string(28, ' ') + "TXID123");
    const std::string& Avalista = Linhas[Linhas.size() - 4];
    ConfereTrechos(Avalista, {{2, 16, "      242001232"}, {152, 161, "92000000RS"}});
    const std::string& Desconto2 = Linhas[Linhas.size() - 3];
    ConfereTrechos(Desconto2, {{55, 73, "0506240000000000300"}});
    if (std::string(C.Modalidade) == "3") {
      EXPECT_EQ(Posicoes(Linhas[3], 19, 19), "C");
      EXPECT_EQ(Posicoes(Linhas[4], 19, 19), "A");
      ConfereTrechos(Linhas[4], {{20, 29, "05INFO 5  "}, {184, 193, "07        "}});
    }
  }
}

TEST(SicrediCnab400, DatasCodigosEEspecie) {
  const struct {
    const char* Caso;
    int DiasProtesto;
    TDateTime DataDesconto;
    const char* Mora;
    const char* Especie;
    const char* Protesto;
    const char* Desconto;
    const char* Letra;
    const char* Posicao19;
  } Casos[] = {
      {"protesto dois dias", 2, EncodeDate(1999, 12, 31), "1", "DM", "0000", "000000", "A", "A"},
      {"protesto tres dias", 3, 0, "", "NP", "0603", "000000", "C", "A"},
      {"desconto datado", 0, EncodeDate(2024, 6, 1), "2", "XX", "0000", "010624", "A", "A"},
      {"mora B", 0, 0, "B", "DR", "0000", "000000", "B", "B"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Remessa400 R;
    TVEZuTitulo& T = R.NovoTitulo();
    T.AtribuiCodigoMora(C.Mora);
    T.DataProtesto = C.DiasProtesto ? T.Vencimento() + C.DiasProtesto : 0;
    T.DataDesconto = C.DataDesconto;
    T.EspecieDoc = C.Especie;
    const std::vector<std::string> Linhas = R.Monta();
    ConfereTrechos(Linhas[1], {{19, 19, C.Posicao19},
                               {149, 149, C.Letra},
                               {157, 160, C.Protesto},
                               {174, 179, C.Desconto}});
    EXPECT_EQ(T.CodigoMora(), C.Mora);
  }
}

TEST(SicrediCnab400, ComplementoSoComOutrosDados) {
  const struct {
    const char* Caso;
    TVEZuTipoOcorrencia Tipo;
    uint8_t Complemento;
    const char* Esperado;  // complement at 71, command at 109-110
  } Casos[] = {
      {"alteracao de outros dados", toRemessaOutrasOcorrencias, 2, "C31"},
      {"alteracao de outros dados, tipo 6", toRemessaOutrasOcorrencias, 6, "G31"},
      {"baixa", toRemessaBaixar, 2, " 02"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Remessa400 R;
    TVEZuTitulo& T = R.NovoTitulo();
    T.Ocorrencia.Tipo = C.Tipo;
    T.Ocorrencia.InstrucaoComplementar = C.Complemento;
    const std::vector<std::string> Linhas = R.Monta();
    EXPECT_EQ(Posicoes(Linhas[1], 71, 71) + Posicoes(Linhas[1], 109, 110), C.Esperado);
  }
}

TEST(SicrediCnab400, NomeDoArquivo) {
  PastaTemporaria Pasta;
  Remessa400 R;
  R.Boleto.Relogio = [] { return EncodeDate(2025, 10, 5); };
  R.Boleto.DirArqRemessa = Pasta.Caminho().string();
  EXPECT_EQ(R.Layout.MontaNomeArquivoRemessa(), Pasta.Arquivo("12345O05.crm"));
  Pasta.Cria("12345O05.crm");
  Pasta.Cria("12345O05.rm2");
  EXPECT_EQ(R.Layout.MontaNomeArquivoRemessa(), Pasta.Arquivo("12345O05.rm3"));
  for (const char* Extensao : {".rm3", ".rm4", ".rm5", ".rm6", ".rm7", ".rm8", ".rm9"})
    Pasta.Cria(std::string("12345O05") + Extensao);
  EXPECT_EQ(R.Layout.MontaNomeArquivoRemessa(), Pasta.Arquivo("12345O05.rm0"));
  Pasta.Cria("12345O05.rm0");
  EXPECT_EQ(MensagemDe([&] { R.Layout.MontaNomeArquivoRemessa(); }),
            "Número máximo de 10 arquivos de remessa alcançado");
  R.Boleto.Relogio = [] { return EncodeDate(2025, 3, 9); };
  EXPECT_EQ(R.Layout.MontaNomeArquivoRemessa(), Pasta.Arquivo("12345309.crm"));
  R.Boleto.NomeArqRemessa = "dado.txt";
  EXPECT_EQ(R.Layout.MontaNomeArquivoRemessa(), Pasta.Arquivo("dado.txt"));
}
