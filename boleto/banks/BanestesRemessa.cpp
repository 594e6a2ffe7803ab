#include <cmath>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Banestes.h"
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
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, {
      {1, 1, Alfa, "0"},
      {2, 1, Alfa, "1"},
      {3, 7, Alfa, "REMESSA"},
      {10, 2, Alfa, "01"},
      {12, 15, Alfa, "COBRANCA"},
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

  std::string Agencia, Especie;
  switch (C.ResponEmissao) {
    case tbCliEmite:
    case tbBancoNaoReemite:
      Agencia = "00501", Especie = "01";
      break;
    case tbBancoEmite:
    case tbBancoReemite:
      Agencia = "00000", Especie = "21";
      break;
    case tbBancoPreEmite:
      throw EVEZuException(
          "O Banestes não aceita na remessa CNAB 400 boletos pré-emitidos pelo banco "
          "(tbBancoPreEmite).");
  }
  const TDateTime Vencimento = Titulo.Vencimento();
  const std::string Instrucoes =
      Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento
          ? "P6" + ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2)
          : PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) +
                PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2);
  const char* const TipoAvalista = Avalista.CNPJCPF.empty()       ? "0"
                                   : Avalista.Pessoa == pFisica   ? "1"
                                   : Avalista.Pessoa == pJuridica ? "2"
                                                                  : "9";
  const std::string Nosso = Utf8::Copia(Titulo.NossoNumero(), 0, 8) + CalculaDigitoNossoNumero(Titulo);
  const std::string Desconto = Titulo.DataDesconto < EncodeDate(2000, 1, 1)
                                   ? "000000"
                                   : Data6Banestes(Titulo.DataDesconto);

  using enum TFormatoCnab;
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, {
      {1, 1, Alfa, "1"},
      {2, 2, Alfa, C.TipoInscricao == pFisica ? "01" : "02"},
      {4, 14, Digitos, C.CNPJCPF()},
      {18, 11, Digitos, ContaRemessa400()},
      {29, 9, Alfa},
      {38, 25, Alfa, Titulo.SeuNumero},
      {63, 10, Alfa, Nosso, U'0'},
      {73, 1, Alfa, Titulo.PercentualMulta > 0 ? "1" : "0"},
      {74, 9, Inteiro, static_cast<int64_t>(std::nearbyint(Titulo.PercentualMulta * 100))},
      {83, 6, Alfa},
      {89, 4, Alfa, "0000"},
      {93, 1, Alfa, TipoAvalista},
      {94, 14, Digitos, Avalista.CNPJCPF},
      {108, 1, Alfa, std::to_string(NumeroOuZero(Titulo.Carteira()))},
      {109, 2, Alfa, ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo)},
      {111, 10, Alfa, Titulo.NumeroDocumento},
      {121, 6, Alfa, Data6Banestes(Vencimento)},
      {127, 3, Alfa, "000"},
      {130, 10, Valor, Titulo.ValorDocumento()},
      {140, 3, Alfa, "021"},
      {143, 5, Alfa, Agencia},
      {148, 2, Alfa, Especie},
      {150, 1, Alfa, Aceite(Titulo)},
      {151, 6, Alfa, Data6Banestes(Titulo.DataProcessamento)},
      {157, 4, Alfa, Instrucoes},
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

void TVEZuBancoBanestes::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  Remessa.push_back(MontaRegistroCnab(400, {
      {1, 1, Alfa, "9"},
      {2, 393, Alfa},
      {395, 6, Inteiro, Remessa.size() + 1},
  }));
}

namespace {

std::string Data8Banestes(TDateTime Data) {
  return Data > 0 ? FormatDateTime("ddmmyyyy", Data) : "00000000";
}

std::string TextoBanestes(const std::string& Valor, int Largura) {
  return PreencheDireita(Valor, Largura);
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

std::string LinhaMensagem(const TVEZuTitulo& Titulo, size_t Linha) {
  return TextoBanestes(Linha < Titulo.Mensagem.size() ? Titulo.Mensagem[Linha] : "", 40);
}

std::string DataSeDesconto(TVEZuTipoDesconto Tipo, TDateTime Data) {
  const int Codigo = static_cast<int>(Tipo);
  return Codigo == 0 || Codigo == 7 ? "00000000" : Data8Banestes(Data);
}

}  // namespace

std::string TVEZuBancoBanestes::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const std::string Tipo = C.TipoInscricao == pJuridica ? "2" : "1";
  const std::string Arquivo =
      "02100000" + Brancos(9) + Tipo + Digitos(C.CNPJCPF(), 14) + Brancos(20) + "00000 " +
      Digitos(C.Conta(), 12) + "00" + TextoBanestes(C.Nome, 30) + TextoBanestes("BANESTES", 30) +
      Brancos(10) + "1" + Data8Banestes(Agora) + FormatDateTime("hhnnss", Agora) +
      ZerosEsquerda(NumeroRemessa, 6) + ZerosEsquerda(LayoutVersaoArquivo, 3) +
      "00000"
      "REMESSA" +
      Brancos(62);
  const std::string Lote =
      "0210001"
      "1"
      "R"
      "01" +
      Brancos(2) + ZerosEsquerda(LayoutVersaoLote, 3) + " " + Tipo + Digitos(C.CNPJCPF(), 15) +
      Brancos(20) + "00000 " + Digitos(C.Conta(), 12) + "0 " + TextoBanestes(C.Nome, 30) +
      Brancos(80) + ZerosEsquerda(NumeroRemessa, 8) + Data8Banestes(Agora) + "00000000" +
      Brancos(33);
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
  const auto Inicio = [&](const char* Segmento) {
    return "02100013" + ZerosEsquerda(++QuantidadeRegistrosLote, 5) + Segmento + " " + Comando;
  };

  std::string CodigoCarteira = Carteira.empty() ? " " : Carteira.substr(0, 1);
  if (NumeroCarteira == 1 || NumeroCarteira == 11) CodigoCarteira = "1";
  if (NumeroCarteira == 13) CodigoCarteira = "3";
  const TDateTime Vencimento = Titulo.Vencimento();
  const bool Baixa = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento;
  const std::string Nosso = Titulo.NossoNumero();
  const std::string CodigoMora = Titulo.CodigoMora();

  const std::string P =
      Inicio("P") + "00000 " + Digitos(C.Conta(), 12) + "0 " +
      TextoBanestes(Nosso + CalculaDigitoNossoNumero(Titulo), 10) + Brancos(10) + CodigoCarteira +
      "1 " +
      (C.ResponEmissao == tbCliEmite     ? "2"
       : C.ResponEmissao == tbBancoEmite ? "1"
                                         : "4") +
      (Titulo.EmissaoPeloBanco ? "1" : "2") + TextoBanestes(Titulo.NumeroDocumento, 15) +
      Data8Banestes(Vencimento) + ValorEmCentavos(Titulo.ValorDocumento(), 15) +
      "00000"
      "0" +
      CodigoEspecieBanestes(Titulo.EspecieDoc) + (Titulo.Aceite == acSim ? "A" : "N") +
      Data8Banestes(Titulo.DataProcessamento) +
      (CodigoMora.empty() ? " " : CodigoMora.substr(0, 1)) +
      (CodigoMora == "3" ? "00000000" : Data8Banestes(Titulo.DataMoraJuros)) +
      ValorEmCentavos(Titulo.ValorMoraJuros, 15) + PegaCodigoTipoDesconto(Titulo.TipoDesconto) +
      DataSeDesconto(Titulo.TipoDesconto, Titulo.DataDesconto) +
      ValorEmCentavos(Titulo.ValorDesconto, 15) + ValorEmCentavos(Titulo.ValorIOF, 15) +
      ValorEmCentavos(Titulo.ValorAbatimento, 15) + TextoBanestes(Titulo.SeuNumero, 25) +
      CodigoProtestoBanestes(Titulo.CodigoProtestoNegativacao) +
      ZerosEsquerda(Titulo.DiasDeProtesto, 2) + (Baixa ? "1" : "2") +
      (Baixa ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataBaixa), 3) : "000") + "09" +
      std::string(10, '0') + " ";
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const std::string Q = Inicio("Q") + (Sacado.Pessoa == pJuridica ? "2" : "1") +
                        Digitos(Sacado.CNPJCPF, 15) + TextoBanestes(Sacado.NomeSacado, 40) +
                        TextoBanestes(Sacado.Logradouro, 40) + TextoBanestes(Sacado.Bairro, 15) +
                        Digitos(Sacado.CEP, 8) + TextoBanestes(Sacado.Cidade, 15) +
                        TextoBanestes(Sacado.UF, 2) +
                        (Avalista.Pessoa == pFisica     ? "1"
                         : Avalista.Pessoa == pJuridica ? "2"
                                                        : "0") +
                        Digitos(Avalista.CNPJCPF, 15) + TextoBanestes(Avalista.NomeAvalista, 40) +
                        "000" + Brancos(6) + "0000" + Brancos(18);
  const std::string R =
      Inicio("R") + PegaCodigoTipoDesconto(Titulo.TipoDesconto2) +
      DataSeDesconto(Titulo.TipoDesconto2, Titulo.DataDesconto2) +
      ValorEmCentavos(Titulo.ValorDesconto2, 15) + "0" + std::string(23, '0') +
      (Titulo.CodigoMulta == cmValorFixo ? "1" : "2") + Data8Banestes(Titulo.DataMulta) +
      ZerosEsquerda(std::llround(Titulo.PercentualMulta * 100), 15) + Brancos(10) +
      LinhaMensagem(Titulo, 0) + LinhaMensagem(Titulo, 1) + Brancos(20) +
      "00000000"
      "000"
      "00000" +
      " " + std::string(12, '0') + "000" + Brancos(9);
  std::string S = Inicio("S") + "3";
  for (size_t Linha = 0; Linha < 5; ++Linha) S += LinhaMensagem(Titulo, Linha);
  S += Brancos(22);
  return P + "\r\n" + Q + "\r\n" + R + "\r\n" + S;
}

std::string TVEZuBancoBanestes::MontaRodapeRemessa240(TVEZuRemessa) {
  const std::string Lote =
      "02100015" + Brancos(9) + ZerosEsquerda(QuantidadeRegistrosLote + 2, 6) +
      ZerosEsquerda(QuantidadeTitulosOutrasCarteiras, 6) +
      ValorEmCentavos(ValorTitulosOutrasCarteiras, 17) + "000" "000000" + std::string(17, '0') +
      "000" + ZerosEsquerda(QuantidadeTitulosCarteira13, 6) +
      ValorEmCentavos(ValorTitulosCarteira13, 17) + "000" +
      ZerosEsquerda(QuantidadeTitulosCarteira01, 6) + ValorEmCentavos(ValorTitulosCarteira01, 17) +
      "000" + Brancos(113);
  const std::string Arquivo = "02199999" + Brancos(9) + "000001" +
                              ZerosEsquerda(QuantidadeRegistrosLote + 4, 6) + "000000" +
                              Brancos(205);
  return Lote + "\r\n" + Arquivo;
}
