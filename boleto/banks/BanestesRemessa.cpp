
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Banestes.h"
#include "boleto/banks/RemessaBaneseBanestes.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string Data6Banestes(TDateTime Data) {
  return Data > 0 ? FormatDateTime("ddmmyy", Data) : "000000";
}

}  // namespace

std::string TVEZuBancoBanestes::ContaRemessa400() {
  const TVEZuCedente& C = Cedente();
  return Utf8::Copia(Utf8::Apara(C.Conta()), 1, 11) + Utf8::Apara(C.ContaDigito);
}

void TVEZuBancoBanestes::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, InicioCabecalho400(), {
      {27, 11, Digitos, ContaRemessa400()},
      {38, 9, Alfa},
      {47, 30, Alfa, Cedente().Nome},
      {77, 3, Alfa, "021"},
      {80, 15, Alfa, "BANESTES"},
      {95, 6, Alfa, Data6Banestes(Boleto().Relogio())},
      {101, 294, Alfa},
      {395, 6, Inteiro, 1},
  }));
}

void TVEZuBancoBanestes::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;

  const TEmissaoBaneseBanestes Emissao = EmissaoBaneseBanestes(C.ResponEmissao, "Banestes");
  const TDateTime Vencimento = Titulo.Vencimento();
  const std::string Nosso = Utf8::Copia(Titulo.NossoNumero(), 0, 8) + CalculaDigitoNossoNumero(Titulo);
  const std::string Desconto = Data6Desde2000(Titulo.DataDesconto);

  using enum TFormatoCnab;
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(
      400, {
               {1, 1, Alfa, "1"},
               {2, 2, Alfa, C.TipoInscricao == pFisica ? "01" : "02"},
               {4, 14, Digitos, C.CNPJCPF()},
               {18, 11, Digitos, ContaRemessa400()},
               {29, 9, Alfa},
               {38, 25, Alfa, Titulo.SeuNumero},
               {63, 10, Alfa, Nosso, U'0'},
               {73, 1, Alfa, Titulo.PercentualMulta > Currency(0) ? "1" : "0"},
               {74, 9, Inteiro, InteiroArredondadoAcima(Titulo.PercentualMulta, 2)},
               {83, 6, Alfa},
               {89, 4, Alfa, "0000"},
               {93, 1, Alfa, TipoAvalistaBaneseBanestes(Avalista)},
               {94, 14, Digitos, Avalista.CNPJCPF},
               {108, 1, Alfa, std::to_string(NumeroOuZero(Titulo.Carteira()))},
               {109, 2, Alfa, ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo)},
               {111, 10, Alfa, Titulo.NumeroDocumento},
               {121, 6, Alfa, Data6Banestes(Vencimento)},
               {127, 3, Alfa, "000"},
               {130, 10, Valor, Titulo.ValorDocumento()},
               {140, 3, Alfa, "021"},
               {143, 5, Alfa, Emissao.Agencia},
               {148, 2, Alfa, Emissao.Especie},
               {150, 1, Alfa, Aceite(Titulo)},
               {151, 6, Alfa, Data6Banestes(Titulo.DataProcessamento)},
               {157, 4, Alfa, InstrucoesBaneseBanestes(Titulo)},
               {161, 1, Alfa, Titulo.CodigoMoraJuros == cjValorDia ? "0" : "1"},
               {162, 12, Valor, Titulo.ValorMoraJuros},
               {174, 6, Alfa, Desconto},
               {180, 13, Valor, Titulo.ValorDesconto},
               {193, 13, Valor, Titulo.ValorIOF},
               {206, 13, Valor, Titulo.ValorAbatimento},
               {219, 2, Alfa, CodigoTipoPessoa(Sacado.Pessoa, "99")},
               {221, 14, Digitos, Sacado.CNPJCPF},
               {235, 40, Alfa, Sacado.NomeSacado},
               {275, 40, Alfa, Sacado.Logradouro + Sacado.Numero},
               {315, 12, Alfa, Sacado.Bairro},
               {327, 8, Digitos, Sacado.CEP},
               {335, 15, Alfa, Sacado.Cidade},
               {350, 2, Alfa, Sacado.UF},
               {352, 40, Alfa, Titulo.Mensagem.empty() ? std::string_view() : Titulo.Mensagem.front()},
               {392, 3, Alfa, "000"},
               {395, 6, Inteiro, Remessa.size() + 1},
           }));
}

namespace {

std::string Data8Banestes(TDateTime Data) {
  return Data > 0 ? FormatDateTime("ddmmyyyy", Data) : "00000000";
}

std::string CodigoEspecieBanestes(const std::string& Especie) {
  static const char* const Especies[] = {"CH", "DM",  "DMI", "DS", "DSI", "DR",  "LC", "NCC",
                                         "NCE", "NCI", "NCR", "NP", "NPR", "TM",  "TS", "NS",
                                         "RC", "FAT", "ND",  "AP", "ME",  "PC",  "NF", "DD"};
  for (size_t I = 0; I < std::size(Especies); ++I)
    if (Especie == Especies[I]) return ZerosEsquerda(static_cast<int64_t>(I) + 1, 2);
  return "99";
}

std::string CodigoProtestoBanestes(TVEZuCodigoProtestoNegativacao Codigo) {
  switch (static_cast<int>(Codigo)) {
    case 1: return "1";
    case 2: return "2";
    case 3: return "3";
    case 6: return "9";
    default: return "0";
  }
}

std::string_view LinhaMensagem(const TVEZuTitulo& Titulo, size_t Linha) {
  return Linha < Titulo.Mensagem.size() ? std::string_view(Titulo.Mensagem[Linha]) : std::string_view();
}

std::string DataSeDesconto(TVEZuTipoDesconto Tipo, TDateTime Data) {
  const int Codigo = static_cast<int>(Tipo);
  return Codigo == 0 || Codigo == 7 ? "00000000" : Data8Banestes(Data);
}

}  // namespace

std::string TVEZuBancoBanestes::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const char* const Tipo = C.TipoInscricao == pJuridica ? "2" : "1";
  using enum TFormatoCnab;
  const std::string Arquivo = MontaRegistroCnab(240, InicioCabecalhoArquivo240(21), {
      {18, 1, Alfa, Tipo},
      {19, 14, Digitos, C.CNPJCPF()},
      {33, 20, Alfa},
      {53, 5, Alfa, "00000"},
      {58, 1, Alfa},
      {59, 12, Digitos, C.Conta()},
      {71, 1, Alfa, "0"},
      {72, 1, Alfa, "0"},
      {73, 30, Alfa, C.Nome},
      {103, 30, Alfa, "BANESTES"},
      {133, 10, Alfa},
      {143, 1, Alfa, "1"},
      {144, 8, Alfa, Data8Banestes(Agora)},
      {152, 6, Alfa, FormatDateTime("hhnnss", Agora)},
      {158, 6, Inteiro, NumeroRemessa},
      {164, 3, Inteiro, LayoutVersaoArquivo},
      {167, 5, Inteiro, 0},
      {172, 20, Alfa, "REMESSA"},
      {192, 49, Alfa},
  });
  const std::string Lote = MontaRegistroCnab(240, InicioCabecalhoLote240(21, LayoutVersaoLote), {
      {18, 1, Alfa, Tipo},
      {19, 15, Digitos, C.CNPJCPF()},
      {34, 20, Alfa},
      {54, 5, Alfa, "00000"},
      {59, 1, Alfa},
      {60, 12, Digitos, C.Conta()},
      {72, 1, Alfa, "0"},
      {73, 1, Alfa},
      {74, 30, Alfa, C.Nome},
      {104, 80, Alfa},
      {184, 8, Inteiro, NumeroRemessa},
      {192, 8, Alfa, Data8Banestes(Agora)},
      {200, 8, Inteiro, 0},
      {208, 33, Alfa},
  });
  QuantidadeRegistrosLote = 0;
  QuantidadeTitulosCarteira01 = QuantidadeTitulosCarteira13 = QuantidadeTitulosOutrasCarteiras = 0;
  ValorTitulosCarteira01 = ValorTitulosCarteira13 = ValorTitulosOutrasCarteiras = Currency(0);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoBanestes::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string& Carteira = Titulo.Carteira();
  const auto NumeroCarteira = InteiroDoTexto(Carteira);
  if (Carteira == "01") {
    ++QuantidadeTitulosCarteira01;
    ValorTitulosCarteira01 += Titulo.ValorDocumento();
  } else if (Carteira == "13" || NumeroCarteira == 3) {
    ++QuantidadeTitulosCarteira13;
    ValorTitulosCarteira13 += Titulo.ValorDocumento();
  } else {
    ++QuantidadeTitulosOutrasCarteiras;
    ValorTitulosOutrasCarteiras += Titulo.ValorDocumento();
  }
  const std::string Comando = ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo);

  std::string CodigoCarteira = Carteira.empty() ? " " : Carteira.substr(0, 1);
  if (NumeroCarteira == 1 || NumeroCarteira == 11) CodigoCarteira = "1";
  if (NumeroCarteira == 13) CodigoCarteira = "3";
  const TDateTime Vencimento = Titulo.Vencimento();
  const bool Baixa = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento;
  const std::string Nosso = Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo);
  const std::string& CodigoMora = Titulo.CodigoMora();

  using enum TFormatoCnab;
  const std::string P = MontaRegistroCnab(240, InicioSegmento240(Numero, ++QuantidadeRegistrosLote, "P", Comando), {
      {18, 5, Alfa, "00000"},
      {23, 1, Alfa},
      {24, 12, Digitos, C.Conta()},
      {36, 1, Alfa, "0"},
      {37, 1, Alfa},
      {38, 10, Alfa, Nosso},
      {48, 10, Alfa},
      {58, 1, Alfa, CodigoCarteira},
      {59, 1, Alfa, "1"},
      {60, 1, Alfa},
      {61, 1, Alfa,
       C.ResponEmissao == tbCliEmite ? "2" : C.ResponEmissao == tbBancoEmite ? "1" : "4"},
      {62, 1, Alfa, Titulo.EmissaoPeloBanco ? "1" : "2"},
      {63, 15, Alfa, Titulo.NumeroDocumento},
      {78, 8, Alfa, Data8Banestes(Vencimento)},
      {86, 15, Valor, Titulo.ValorDocumento()},
      {101, 5, Inteiro, 0},
      {106, 1, Alfa, "0"},
      {107, 2, Alfa, CodigoEspecieBanestes(Titulo.EspecieDoc)},
      {109, 1, Alfa, Aceite(Titulo)},
      {110, 8, Alfa, Data8Banestes(Titulo.DataProcessamento)},
      {118, 1, Alfa, CodigoMora},
      {119, 8, Alfa, CodigoMora == "3" ? "00000000" : Data8Banestes(Titulo.DataMoraJuros)},
      {127, 15, Valor, Titulo.ValorMoraJuros},
      {142, 1, Alfa, PegaCodigoTipoDesconto(Titulo.TipoDesconto)},
      {143, 8, Alfa, DataSeDesconto(Titulo.TipoDesconto, Titulo.DataDesconto)},
      {151, 15, Valor, Titulo.ValorDesconto},
      {166, 15, Valor, Titulo.ValorIOF},
      {181, 15, Valor, Titulo.ValorAbatimento},
      {196, 25, Alfa, Titulo.SeuNumero},
      {221, 1, Alfa, CodigoProtestoBanestes(Titulo.CodigoProtestoNegativacao)},
      {222, 2, Inteiro, Titulo.DiasDeProtesto},
      {224, 1, Alfa, Baixa ? "1" : "2"},
      {225, 3, Inteiro, Baixa ? DiasEntre(Vencimento, Titulo.DataBaixa) : 0},
      {228, 2, Alfa, "09"},
      {230, 10, Inteiro, 0},
      {240, 1, Alfa},
  });
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const std::string Q = MontaRegistroCnab(240, InicioSegmento240(Numero, ++QuantidadeRegistrosLote, "Q", Comando), {
      {18, 1, Alfa, Sacado.Pessoa == pJuridica ? "2" : "1"},
      {19, 15, Digitos, Sacado.CNPJCPF},
      {34, 40, Alfa, Sacado.NomeSacado},
      {74, 40, Alfa, Sacado.Logradouro},
      {114, 15, Alfa, Sacado.Bairro},
      {129, 8, Digitos, Sacado.CEP},
      {137, 15, Alfa, Sacado.Cidade},
      {152, 2, Alfa, Sacado.UF},
      {154, 1, Alfa,
       Avalista.Pessoa == pFisica ? "1" : Avalista.Pessoa == pJuridica ? "2" : "0"},
      {155, 15, Digitos, Avalista.CNPJCPF},
      {170, 40, Alfa, Avalista.NomeAvalista},
      {210, 3, Alfa, "000"},
      {213, 6, Alfa},
      {219, 4, Alfa, "0000"},
      {223, 18, Alfa},
  });
  const std::string R = MontaRegistroCnab(240, InicioSegmento240(Numero, ++QuantidadeRegistrosLote, "R", Comando), {
      {18, 1, Alfa, PegaCodigoTipoDesconto(Titulo.TipoDesconto2)},
      {19, 8, Alfa, DataSeDesconto(Titulo.TipoDesconto2, Titulo.DataDesconto2)},
      {27, 15, Valor, Titulo.ValorDesconto2},
      {42, 1, Alfa, "0"},
      {43, 8, Inteiro, 0},
      {51, 15, Inteiro, 0},
      {66, 1, Alfa, Titulo.CodigoMulta == cmValorFixo ? "1" : "2"},
      {67, 8, Alfa, Data8Banestes(Titulo.DataMulta)},
      {75, 15, Inteiro, InteiroArredondadoAcima(Titulo.PercentualMulta, 2)},
      {90, 10, Alfa},
      {100, 40, Alfa, LinhaMensagem(Titulo, 0)},
      {140, 40, Alfa, LinhaMensagem(Titulo, 1)},
      {180, 20, Alfa},
      {200, 8, Inteiro, 0},
      {208, 3, Alfa, "000"},
      {211, 5, Inteiro, 0},
      {216, 1, Alfa},
      {217, 12, Inteiro, 0},
      {229, 3, Alfa, "000"},
      {232, 9, Alfa},
  });
  const std::string S = MontaRegistroCnab(240, InicioSegmento240(Numero, ++QuantidadeRegistrosLote, "S", Comando), {
      {18, 1, Alfa, "3"},
      {19, 40, Alfa, LinhaMensagem(Titulo, 0)},
      {59, 40, Alfa, LinhaMensagem(Titulo, 1)},
      {99, 40, Alfa, LinhaMensagem(Titulo, 2)},
      {139, 40, Alfa, LinhaMensagem(Titulo, 3)},
      {179, 40, Alfa, LinhaMensagem(Titulo, 4)},
      {219, 22, Alfa},
  });
  return P + "\r\n" + Q + "\r\n" + R + "\r\n" + S;
}

std::string TVEZuBancoBanestes::MontaRodapeRemessa240(TVEZuRemessa) {
  using enum TFormatoCnab;
  const std::string Lote = MontaRegistroCnab(240, InicioRodapeLote240(21), {
      {18, 6, Inteiro, QuantidadeRegistrosLote + 2},
      {24, 6, Inteiro, QuantidadeTitulosOutrasCarteiras},
      {30, 17, Valor, ValorTitulosOutrasCarteiras},
      {47, 3, Inteiro, 0},
      {50, 6, Inteiro, 0},
      {56, 17, Inteiro, 0},
      {73, 3, Inteiro, 0},
      {76, 6, Inteiro, QuantidadeTitulosCarteira13},
      {82, 17, Valor, ValorTitulosCarteira13},
      {99, 3, Inteiro, 0},
      {102, 6, Inteiro, QuantidadeTitulosCarteira01},
      {108, 17, Valor, ValorTitulosCarteira01},
      {125, 3, Inteiro, 0},
      {128, 113, Alfa},
  });
  const std::string Arquivo = MontaRodapeArquivo240(Numero, QuantidadeRegistrosLote + 4);
  return Lote + "\r\n" + Arquivo;
}
