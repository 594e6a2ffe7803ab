// SICOOB CNAB 400 and CNAB 240 remittance records.
#include <utility>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Bancoob.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string CodigoComando400(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtestoBaixa: return "10";
    case toRemessaDispensarJuros: return "11";
    case toRemessaAlterarNumeroControle: return "08";
    case toRemessaOutrasOcorrencias:
    case toRemessaAlterarOutrosDados: return "31";
    case toRemessaBaixaPorPagtoDiretoCedente: return "34";
    case toRemessaAlterarDadosPagador: return "12";
    default: return "01";
  }
}

std::string CodigoEspecie400(const std::string& EspecieDoc) {
  const std::string Especie = Utf8::Apara(EspecieDoc);
  if (Especie == "DM") return "01";
  if (Especie == "NP") return "02";
  if (Especie == "NS") return "03";
  if (Especie == "CS") return "04";
  if (Especie == "ND") return "11";
  if (Especie == "DS") return "12";
  return PreencheDireita(EspecieDoc, 2);
}

std::string TextoMensagem400(const std::vector<std::string>& Linhas) {
  std::string Texto;
  for (const std::string& Linha : Linhas) Texto += Utf8::Apara(Linha);
  return PreencheDireita(Utf8::Apara(PreencheDireita(Texto, 40)), 40);
}

}  // namespace

void TVEZuBancoob::EscreveCabecalhoRemessa400(int NumeroRemessa, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  using enum TFormatoCnab;
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, {
      {1, 1, Alfa, "0"},
      {2, 1, Alfa, "1"},
      {3, 7, Alfa, "REMESSA"},
      {10, 2, Alfa, "01"},
      {12, 15, Alfa, "COBRANÇA"},
      {27, 4, Numerico, SoDigitos(C.Agencia()), U' '},
      {31, 1, Numerico, C.AgenciaDigito, U' '},
      {32, 9, Numerico, Utf8::Apara(C.CodigoCedente)},
      {41, 6, Alfa},
      {47, 30, Numerico, C.Nome, U' '},
      {77, 3, Alfa, "756"},
      {80, 15, Alfa, "BANCOOBCED"},
      {95, 6, Data, Boleto().Relogio()},
      {101, 7, Inteiro, NumeroRemessa},
      {108, 287, Alfa},
      {395, 6, Inteiro, 1},
  }));
}

void TVEZuBancoob::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                          TVEZuRemessa Remessa) {
  if (Titulo.Carteira().empty()) throw EVEZuException("Carteira Inválida.\r\n");
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Conta = SoDigitos(C.Conta());
  using enum TFormatoCnab;
  Remessa.AcrescentaMaiusculas(
      MontaRegistroCnab(400, {
                                 {1, 1, Alfa, "1"},
                                 {2, 2, Alfa, C.TipoInscricao == pFisica ? "01" : "02"},
                                 {4, 14, Numerico, SoDigitos(C.CNPJCPF()), U' '},
                                 {18, 4, Digitos, C.Agencia()},
                                 {22, 1, Numerico, C.AgenciaDigito},
                                 {23, 8, Numerico, Conta.size() > 8 ? Conta.substr(Conta.size() - 8) : Conta},
                                 {31, 1, Numerico, C.ContaDigito, U' '},
                                 {32, 6, Alfa, "000000"},
                                 {38, 25, Alfa, Utf8::Apara(Titulo.SeuNumero)},
                                 {63, 12, Numerico, Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo)},
                                 {75, 2, Inteiro, Titulo.Parcela <= 0 ? 1 : Titulo.Parcela},
                                 {77, 2, Alfa, "00"},
                                 {79, 7, Alfa},
                                 {86, 3, Alfa, "000"},
                                 {89, 1, Alfa, "0"},
                                 {90, 5, Alfa, "00000"},
                                 {95, 1, Alfa, "0"},
                                 {96, 6, Alfa, "000000"},
                                 {102, 4, Alfa},
                                 {106, 1, Alfa, C.ResponEmissao == tbCliEmite ? "2" : "1"},
                                 {107, 2, Numerico, Utf8::Apara(C.Modalidade)},
                                 {109, 2, Alfa, CodigoComando400(Titulo.Ocorrencia.Tipo)},
                                 {111, 10, Alfa, Utf8::Apara(Titulo.NumeroDocumento)},
                                 {121, 6, Data, Titulo.Vencimento()},
                                 {127, 13, Valor, Titulo.ValorDocumento()},
                                 {140, 3, Inteiro, Numero},
                                 {143, 4, Digitos, C.Agencia()},
                                 {147, 1, Numerico, C.AgenciaDigito, U' '},
                                 {148, 2, Alfa, CodigoEspecie400(Titulo.EspecieDoc)},
                                 {150, 1, Alfa, Titulo.Aceite == acSim ? "1" : "0"},
                                 {151, 6, Data, Titulo.DataProcessamento},
                                 {157, 2, Numerico, Utf8::Apara(Titulo.Instrucao1)},
                                 {159, 2, Numerico, Utf8::Apara(Titulo.Instrucao2)},
                                 {161, 6, Inteiro, InteiroArredondado(Titulo.ValorMoraJuros, 4)},
                                 {167, 6, Inteiro, InteiroArredondadoAcima(Titulo.PercentualMulta, 4)},
                                 {173, 1, Alfa, Titulo.EmissaoPeloBanco ? "1" : "2"},
                                 {174, 6, Alfa, Titulo.DataDesconto == 0 ? "000000" : Data6(Titulo.DataDesconto)},
                                 {180, 13, Valor, Titulo.ValorDesconto},
                                 {193, 1, Alfa, "9"},
                                 {194, 12, Inteiro, 0},
                                 {206, 13, Inteiro, 0},
                                 {219, 2, Alfa, CodigoTipoPessoa(Sacado.Pessoa, "99")},
                                 {221, 14, Digitos, Sacado.CNPJCPF},
                                 {235, 40, Alfa, Sacado.NomeSacado},
                                 {275, 37, Alfa, Sacado.Logradouro + " " + Sacado.Numero},
                                 {312, 15, Alfa, Sacado.Bairro},
                                 {327, 8, Digitos, Sacado.CEP},
                                 {335, 15, Alfa, Sacado.Cidade},
                                 {350, 2, Alfa, Sacado.UF},
                                 {352, 40, Alfa, TextoMensagem400(Titulo.Mensagem)},
                                 {392, 2, Inteiro, Titulo.DiasDeProtesto},
                                 {394, 1, Alfa},
                                 {395, 6, Inteiro, Remessa.size() + 1},
                             }));
}

namespace {

std::string TipoInscricao240Bancoob(TVEZuPessoa Pessoa) { return Pessoa == pFisica ? "1" : "2"; }

std::string CodigoMovimento240(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaConcederDesconto: return "07";
    case toRemessaCancelarDesconto: return "08";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtestoBaixa: return "10";
    case toRemessaCancelarInstrucaoProtesto: return "11";
    case toRemessaDispensarJuros: return "13";
    case toRemessaOutrasOcorrencias:
    case toRemessaAlterarOutrosDados: return "31";
    case toRemessaAlterarJurosEMora: return "12";
    case toRemessaAlterarValorPercentualMulta: return "14";
    case toRemessaDispensarCobrancaDeMulta: return "15";
    case toRemessaAlterarPrazoLimiteDeRecebimento: return "19";
    case toRemessaDispensarPrazoLimiteDeRecebimento: return "20";
    case toRemessaAlterarDadosPagador: return "23";
    default: return "01";
  }
}

std::string CodigoEmissao240Bancoob(TVEZuResponEmissao Respon) {
  switch (Respon) {
    case tbCliEmite: return "2";
    case tbBancoEmite: return "1";
    case tbBancoReemite: return "3";
    case tbBancoNaoReemite: return "4";
    default:
      throw EVEZuException(
          "SICOOB: emissão pré-emitida pelo banco (tbBancoPreEmite) não tem código no CNAB 240.");
  }
}

std::string CodigoEspecie240Bancoob(const std::string& EspecieDoc) {
  static constexpr std::pair<const char*, const char*> Especies[] = {
      {"CH", "01"},  {"DM", "02"}, {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"},
      {"DR", "06"},  {"LC", "07"}, {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"},
      {"NCR", "11"}, {"NP", "12"}, {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},
      {"NS", "16"},  {"RC", "17"}, {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},
      {"ME", "21"},  {"PC", "22"}, {"NF", "23"},  {"DD", "24"},  {"BDP", "32"},
  };
  for (const auto& [Especie, Codigo] : Especies)
    if (EspecieDoc == Especie) return Codigo;
  return "99";
}

std::string TipoAvalistaBancoob(const TVEZuSacadoAvalista& Avalista) {
  if (Avalista.CNPJCPF.empty()) return "0";
  switch (Avalista.Pessoa) {
    case pFisica: return "1";
    case pJuridica: return "2";
    case pOutras: return "9";
    default: return " ";
  }
}

// The records of one title, joined by CR LF.
std::string Juntas(const std::vector<std::string>& Linhas) {
  std::string Texto;
  for (const std::string& Linha : Linhas) Texto += (Texto.empty() ? "" : "\r\n") + Linha;
  return Texto;
}

}  // namespace

std::string TVEZuBancoob::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  QuantidadeRegistrosLote = 0;
  ValorTotalLote = Currency();
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const std::string Inscricao = TipoInscricao240Bancoob(C.TipoInscricao);
  using enum TFormatoCnab;
  const std::string Arquivo = MontaRegistroCnab(240, InicioCabecalhoArquivo240(Numero), {
      {18, 1, Alfa, Inscricao},
      {19, 14, Digitos, C.CNPJCPF()},
      {33, 20, Alfa, C.Convenio},
      {53, 1, Alfa, "0"},
      {54, 4, Digitos, C.Agencia()},
      {58, 1, Alfa, C.AgenciaDigito, U'0'},
      {59, 12, Digitos, C.Conta()},
      {71, 1, Alfa, C.ContaDigito, U'0'},
      {72, 1, Alfa, C.DigitoVerificadorAgenciaConta, U'0'},
      {73, 30, Alfa, C.Nome},
      {103, 30, Alfa, "SICOOB"},
      {133, 10, Alfa},
      {143, 1, Alfa, "1"},
      {144, 8, DataLonga, Agora},
      {152, 6, Alfa, FormatDateTime("hhnnss", Agora)},
      {158, 6, Digitos, std::to_string(NumeroRemessa)},
      {164, 3, Inteiro, LayoutVersaoArquivo},
      {167, 5, Alfa, "00000"},
      {172, 69, Alfa},
  });
  const auto InicioLote = InicioCabecalhoLote240(Numero, LayoutVersaoLote);
  const std::string Lote = MontaRegistroCnab(240, InicioLote, {
      {18, 1, Alfa, Inscricao},
      {19, 15, Digitos, C.CNPJCPF()},
      {34, 20, Alfa},
      {54, 1, Alfa, "0"},
      {55, 4, Digitos, C.Agencia()},
      {59, 1, Numerico, C.AgenciaDigito},
      {60, 12, Digitos, C.Conta()},
      {72, 1, Numerico, C.ContaDigito},
      {73, 1, Alfa},
      {74, 30, Alfa, C.Nome},
      {104, 80, Alfa},
      {184, 8, Numerico, std::to_string(NumeroRemessa)},
      {192, 8, DataLonga, Agora},
      {200, 8, Inteiro, 0},
      {208, 33, Alfa},
  });
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoob::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string& NossoNumero = Titulo.NossoNumero();
  const std::string TextoNossoNumero = NossoNumero.find_first_not_of('0') == std::string::npos
                                           ? NossoNumero
                                           : NossoNumero + CalculaDigitoNossoNumero(Titulo);
  const std::string Emissao = CodigoEmissao240Bancoob(C.ResponEmissao);

  std::string Mensagem;
  for (const std::string& Linha : Titulo.Mensagem)
    for (const char Caractere : Linha)
      if (Caractere != '\r' && Caractere != '\n') Mensagem += Caractere;
  const std::string Movimento = CodigoMovimento240(Titulo.Ocorrencia.Tipo);
  const std::string PessoaSacado = SoDigitos(Sacado.CNPJCPF).size() > 11 ? "2" : "1";
  const bool ComDesconto = Titulo.ValorDesconto > Currency();
  const std::string DataDesconto =
      ComDesconto && Titulo.DataDesconto > 0 ? Data8(Titulo.DataDesconto) : "00000000";

  std::string CodigoProtesto;
  int DiasProtesto = 0;
  switch (Titulo.CodigoProtestoNegativacao) {
    case cpnProtestarCorridos: CodigoProtesto = "1"; break;
    case cpnProtestarUteis: CodigoProtesto = "2"; break;
    case cpnNegativar: CodigoProtesto = "8"; break;
    default: CodigoProtesto = Titulo.TipoDiasProtesto == tcdCorridos ? "1" : "2";
  }
  DiasProtesto = CodigoProtesto == "8" ? Titulo.DiasDeNegativacao : Titulo.DiasDeProtesto;
  if (DiasProtesto <= 0) {
    CodigoProtesto = "3";
    DiasProtesto = 0;
  }

  const bool ComJuros = Titulo.ValorMoraJuros > Currency();
  std::string CodigoMora = Titulo.CodigoMora();
  if (CodigoMora.empty()) {
    CodigoMora = "0";
    if (ComJuros && Titulo.CodigoMoraJuros == cjValorDia) CodigoMora = "1";
    if (ComJuros && Titulo.CodigoMoraJuros == cjTaxaMensal) CodigoMora = "2";
  }
  if (!ComJuros) CodigoMora = "0";
  const std::string DataMora =
      ComJuros && Titulo.DataMoraJuros > 0 ? Data8(Titulo.DataMoraJuros) : "00000000";
  const std::string ValorMora =
      CodigoMora == "0" ? Zeros(15) : ValorEmCentavos(Titulo.ValorMoraJuros, 15);
  const bool ComMulta = Titulo.PercentualMulta > Currency(0);
  const auto Inicio = [&](const char* Segmento) {
    return InicioSegmento240(Numero, ++QuantidadeRegistrosLote, Segmento, Movimento);
  };
  const std::string Modalidade = Utf8::Apara(C.Modalidade);
  using enum TFormatoCnab;
  const std::string P = MontaRegistroCnab(240, Inicio("P"), {
      {18, 1, Alfa, "0"},
      {19, 4, Digitos, C.Agencia()},
      {23, 1, Numerico, C.AgenciaDigito},
      {24, 12, Digitos, C.Conta()},
      {36, 1, Numerico, C.ContaDigito},
      {37, 1, Alfa},
      {38, 10, Numerico, TextoNossoNumero},
      {48, 2, Inteiro, Titulo.Parcela <= 0 ? 1 : Titulo.Parcela},
      {50, 2, Numerico, Modalidade.empty() ? "02" : Modalidade},
      {52, 1, Alfa, "4"},
      {53, 5, Alfa},
      {58, 1, Alfa, Titulo.Carteira()},
      {59, 1, Alfa, "0"},
      {60, 1, Alfa},
      {61, 1, Alfa, Emissao},
      {62, 1, Alfa, Titulo.EmissaoPeloBanco ? "1" : "2"},
      {63, 15, Alfa, Titulo.NumeroDocumento},
      {78, 8, DataLonga, Titulo.Vencimento()},
      {86, 15, Valor, Titulo.ValorDocumento()},
      {101, 5, Alfa, "00000"},
      {106, 1, Alfa},
      {107, 2, Alfa, CodigoEspecie240Bancoob(Titulo.EspecieDoc)},
      {109, 1, Alfa, Aceite(Titulo)},
      {110, 8, DataLonga, Titulo.DataProcessamento},
      {118, 1, Alfa, CodigoMora, U'0'},
      {119, 8, Alfa, DataMora},
      {127, 15, Alfa, ValorMora},
      {142, 1, Alfa, PegaCodigoTipoDesconto(Titulo.TipoDesconto)},
      {143, 8, Alfa, DataDesconto},
      {151, 15, Valor, ComDesconto ? Titulo.ValorDesconto : Currency()},
      {166, 15, Valor, Titulo.ValorIOF},
      {181, 15, Valor, Titulo.ValorAbatimento},
      {196, 25, Alfa, Titulo.SeuNumero},
      {221, 1, Alfa, CodigoProtesto},
      {222, 2, Inteiro, DiasProtesto},
      {224, 1, Alfa, "0"},
      {225, 3, Alfa},
      {228, 2, Alfa, "09"},
      {230, 10, Digitos, C.Operacao},
      {240, 1, Alfa},
  });
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const std::string Q = MontaRegistroCnab(240, Inicio("Q"), {
      {18, 1, Alfa, PessoaSacado},
      {19, 15, Digitos, Sacado.CNPJCPF},
      {34, 40, Alfa, Sacado.NomeSacado},
      {74, 40, Alfa, Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento},
      {114, 15, Alfa, Sacado.Bairro},
      {129, 8, Digitos, Sacado.CEP},
      {137, 15, Alfa, Sacado.Cidade},
      {152, 2, Alfa, Sacado.UF},
      {154, 1, Alfa, TipoAvalistaBancoob(Avalista)},
      {155, 15, Digitos, Avalista.CNPJCPF},
      {170, 30, Alfa, Avalista.NomeAvalista},
      {200, 10, Alfa},
      {210, 3, Alfa, "000"},
      {213, 28, Alfa},
  });
  const bool ComDesconto2 = Titulo.ValorDesconto2 > Currency();
  const auto LinhaMensagem = [&](size_t Indice) {
    return Indice < Titulo.Mensagem.size() ? std::string_view(Titulo.Mensagem[Indice])
                                           : std::string_view();
  };
  const std::string R = MontaRegistroCnab(240, Inicio("R"), {
      {18, 1, Alfa, PegaCodigoTipoDesconto(Titulo.TipoDesconto2)},
      {19, 8, Alfa,
       ComDesconto2 && Titulo.DataDesconto2 > 0 ? Data8(Titulo.DataDesconto2) : "00000000"},
      {27, 15, Valor, ComDesconto2 ? Titulo.ValorDesconto2 : Currency()},
      {42, 1, Alfa, "0"},
      {43, 8, Inteiro, 0},
      {51, 15, Inteiro, 0},
      {66, 1, Alfa, ComMulta ? (Titulo.MultaValorFixo ? "1" : "2") : "0"},
      {67, 8, Alfa, ComMulta && Titulo.DataMulta > 0 ? Data8(Titulo.DataMulta) : "00000000"},
      {75, 15, Inteiro, ComMulta ? InteiroArredondadoAcima(Titulo.PercentualMulta, 2) : 0},
      {90, 10, Alfa},
      {100, 40, Alfa, LinhaMensagem(0)},
      {140, 40, Alfa, LinhaMensagem(1)},
      {180, 20, Alfa},
      {200, 8, Alfa, Titulo.DataLimitePagto > 0 ? Data8(Titulo.DataLimitePagto) : "00000000"},
      {208, 3, Alfa, "000"},
      {211, 5, Alfa, "00000"},
      {216, 1, Alfa},
      {217, 12, Inteiro, 0},
      {229, 2, Alfa},
      {231, 1, Alfa, "0"},
      {232, 9, Alfa},
  });
  const std::string S = MontaRegistroCnab(240, Inicio("S"), {
      {18, 1, Alfa, "3"},
      {19, 40, Alfa, Trecho(Mensagem, 1, 40)},
      {59, 40, Alfa, Trecho(Mensagem, 41, 40)},
      {99, 40, Alfa, Trecho(Mensagem, 81, 40)},
      {139, 40, Alfa, Trecho(Mensagem, 121, 40)},
      {179, 40, Alfa, Trecho(Mensagem, 161, 40)},
      {219, 22, Alfa},
  });
  ValorTotalLote = ValorTotalLote + Titulo.ValorDocumento();
  return Juntas({P, Q, R, S});
}

std::string TVEZuBancoob::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const int64_t Titulos = static_cast<int64_t>(Remessa.size()) - 1;
  using enum TFormatoCnab;
  const std::string Lote = MontaRegistroCnab(240, InicioRodapeLote240(Numero), {
      {18, 6, Inteiro, Titulos * 4 + 2},
      {24, 6, Inteiro, Titulos},
      {30, 17, Valor, ValorTotalLote},
      {47, 6, Inteiro, 0},
      {53, 17, Inteiro, 0},
      {70, 46, Inteiro, 0},
      {116, 125, Alfa},
  });
  ValorTotalLote = Currency();
  return Lote + "\r\n" + MontaRodapeArquivo240(Numero, static_cast<int>(Titulos * 4 + 4));
}
