// SICOOB CNAB 400 and CNAB 240 remittance records.
#include <cmath>
#include <utility>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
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

std::string CodigoPessoaBancoob(TVEZuPessoa Pessoa) {
  if (Pessoa == pFisica) return "01";
  if (Pessoa == pJuridica) return "02";
  return "99";
}

}  // namespace

void TVEZuBancoob::EscreveCabecalhoRemessa400(int NumeroRemessa, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.AcrescentaMaiusculas("01REMESSA01" + PreencheDireita("COBRANÇA", 8) + Brancos(7) +
                               PreencheEsquerda(SoDigitos(C.Agencia()), 4, U' ') +
                               PreencheEsquerda(C.AgenciaDigito, 1, U' ') +
                               PreencheEsquerda(Utf8::Apara(C.CodigoCedente), 9) + Brancos(6) +
                               PreencheEsquerda(C.Nome, 30, U' ') +
                               PreencheDireita("756BANCOOBCED", 18) + Data6(Boleto().Relogio()) +
                               ZerosEsquerda(NumeroRemessa, 7) + Brancos(287) + "000001");
}

void TVEZuBancoob::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                          TVEZuRemessa Remessa) {
  if (Titulo.Carteira().empty()) throw EVEZuException("Carteira Inválida.\r\n");
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Conta = SoDigitos(C.Conta());
  const std::string Linha =
      "1" + std::string(C.TipoInscricao == pFisica ? "01" : "02") +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14, U' ') +
      PreencheEsquerda(SoDigitos(C.Agencia()), 4) + PreencheEsquerda(C.AgenciaDigito, 1) +
      PreencheEsquerda(Conta.size() > 8 ? Conta.substr(Conta.size() - 8) : Conta, 8) +
      PreencheEsquerda(C.ContaDigito, 1, U' ') + "000000" +
      PreencheDireita(Utf8::Apara(Titulo.SeuNumero), 25) +
      PreencheEsquerda(Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo), 12) +
      ZerosEsquerda(Titulo.Parcela <= 0 ? 1 : Titulo.Parcela, 2) + "00" + Brancos(7) + "000" + "0" +
      "00000" + "0" + "000000" + Brancos(4) + (C.ResponEmissao == tbCliEmite ? "2" : "1") +
      PreencheEsquerda(Utf8::Apara(C.Modalidade), 2) + CodigoComando400(Titulo.Ocorrencia.Tipo) +
      PreencheDireita(Utf8::Apara(Titulo.NumeroDocumento), 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + ZerosEsquerda(Numero, 3) +
      PreencheEsquerda(SoDigitos(C.Agencia()), 4) + PreencheEsquerda(C.AgenciaDigito, 1, U' ') +
      CodigoEspecie400(Titulo.EspecieDoc) + (Titulo.Aceite == acSim ? "1" : "0") +
      Data6(Titulo.DataProcessamento) + PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) +
      PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2) +
      ZerosEsquerda(InteiroArredondado(Titulo.ValorMoraJuros, 4), 6) +
      ZerosEsquerda(std::llround(Titulo.PercentualMulta * 10000), 6) +
      (Titulo.EmissaoPeloBanco ? "1" : "2") +
      (Titulo.DataDesconto == 0 ? "000000" : Data6(Titulo.DataDesconto)) +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + "9" + Zeros(12) + Zeros(13) +
      CodigoPessoaBancoob(Sacado.Pessoa) + PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) +
      PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero, 37) +
      PreencheDireita(Sacado.Bairro, 15) + PreencheEsquerda(SoDigitos(Sacado.CEP), 8) +
      PreencheDireita(Sacado.Cidade, 15) + PreencheDireita(Sacado.UF, 2) +
      TextoMensagem400(Titulo.Mensagem) + ZerosEsquerda(Titulo.DiasDeProtesto, 2) + " " +
      ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
  Remessa.AcrescentaMaiusculas(Linha);
}

void TVEZuBancoob::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(393) +
                    ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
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
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Arquivo =
      Banco + "0000" + "0" + Brancos(9) + TipoInscricao240Bancoob(C.TipoInscricao) +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + PreencheDireita(C.Convenio, 20) + "0" +
      PreencheEsquerda(SoDigitos(C.Agencia()), 4) + PreencheDireita(C.AgenciaDigito, 1, U'0') +
      PreencheEsquerda(SoDigitos(C.Conta()), 12) + PreencheDireita(C.ContaDigito, 1, U'0') +
      PreencheDireita(C.DigitoVerificadorAgenciaConta, 1, U'0') + PreencheDireita(C.Nome, 30) +
      PreencheDireita("SICOOB", 30) + Brancos(10) + "1" + Data8(Agora) +
      FormatDateTime("hhnnss", Agora) +
      PreencheEsquerda(SoDigitos(std::to_string(NumeroRemessa)), 6) +
      ZerosEsquerda(LayoutVersaoArquivo, 3) + "00000" + Brancos(69);
  const std::string Lote =
      Banco + "0001" + "1" + "R" + "01" + Brancos(2) + ZerosEsquerda(LayoutVersaoLote, 3) + " " +
      TipoInscricao240Bancoob(C.TipoInscricao) + PreencheEsquerda(SoDigitos(C.CNPJCPF()), 15) +
      Brancos(20) + "0" + PreencheEsquerda(SoDigitos(C.Agencia()), 4) +
      PreencheEsquerda(C.AgenciaDigito, 1) + PreencheEsquerda(SoDigitos(C.Conta()), 12) +
      PreencheEsquerda(C.ContaDigito, 1) + " " + PreencheDireita(C.Nome, 30) + Brancos(80) +
      PreencheEsquerda(std::to_string(NumeroRemessa), 8) + Data8(Agora) + "00000000" + Brancos(33);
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

  const bool ComMulta = Titulo.PercentualMulta > 0;
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const auto Inicio = [&](const char* Segmento) {
    return Banco + "0001" + "3" + ZerosEsquerda(++QuantidadeRegistrosLote, 5) + Segmento + " " +
           Movimento;
  };
  const std::string Conta =
      PreencheEsquerda(SoDigitos(C.Agencia()), 4) + PreencheEsquerda(C.AgenciaDigito, 1) +
      PreencheEsquerda(SoDigitos(C.Conta()), 12) + PreencheEsquerda(C.ContaDigito, 1);
  const std::string Modalidade = Utf8::Apara(C.Modalidade);

  const std::string P =
      Inicio("P") + "0" + Conta + " " + PreencheEsquerda(TextoNossoNumero, 10) +
      ZerosEsquerda(Titulo.Parcela <= 0 ? 1 : Titulo.Parcela, 2) +
      PreencheEsquerda(Modalidade.empty() ? "02" : Modalidade, 2) + "4" + Brancos(5) +
      PreencheDireita(Titulo.Carteira(), 1) + "0" + " " + Emissao +
      (Titulo.EmissaoPeloBanco ? "1" : "2") + PreencheDireita(Titulo.NumeroDocumento, 15) +
      Data8(Titulo.Vencimento()) + ValorEmCentavos(Titulo.ValorDocumento(), 15) + "00000" + " " +
      PreencheDireita(CodigoEspecie240Bancoob(Titulo.EspecieDoc), 2) +
      (Titulo.Aceite == acSim ? "A" : "N") + Data8(Titulo.DataProcessamento) +
      PreencheDireita(CodigoMora, 1, U'0') + DataMora + ValorMora +
      PegaCodigoTipoDesconto(Titulo.TipoDesconto) + DataDesconto +
      (ComDesconto ? ValorEmCentavos(Titulo.ValorDesconto, 15) : Zeros(15)) +
      ValorEmCentavos(Titulo.ValorIOF, 15) + ValorEmCentavos(Titulo.ValorAbatimento, 15) +
      PreencheDireita(Titulo.SeuNumero, 25) + CodigoProtesto + ZerosEsquerda(DiasProtesto, 2) +
      "0" + Brancos(3) + "09" + PreencheEsquerda(SoDigitos(C.Operacao), 10) + " ";

  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const std::string Q =
      Inicio("Q") + PessoaSacado + PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 15) +
      PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento, 40) +
      PreencheDireita(Sacado.Bairro, 15) + PreencheEsquerda(SoDigitos(Sacado.CEP), 8) +
      PreencheDireita(Sacado.Cidade, 15) + PreencheDireita(Sacado.UF, 2) +
      TipoAvalistaBancoob(Avalista) + PreencheEsquerda(SoDigitos(Avalista.CNPJCPF), 15) +
      PreencheDireita(Avalista.NomeAvalista, 30) + Brancos(10) + "000" + Brancos(28);

  const bool ComDesconto2 = Titulo.ValorDesconto2 > Currency();
  const auto LinhaMensagem = [&](size_t Indice) {
    return PreencheDireita(Indice < Titulo.Mensagem.size() ? Titulo.Mensagem[Indice] : "", 40);
  };
  const std::string R =
      Inicio("R") + PegaCodigoTipoDesconto(Titulo.TipoDesconto2) +
      (ComDesconto2 && Titulo.DataDesconto2 > 0 ? Data8(Titulo.DataDesconto2) : "00000000") +
      (ComDesconto2 ? ValorEmCentavos(Titulo.ValorDesconto2, 15) : Zeros(15)) + "0" + "00000000" +
      Zeros(15) + (ComMulta ? (Titulo.MultaValorFixo ? "1" : "2") : "0") +
      (ComMulta && Titulo.DataMulta > 0 ? Data8(Titulo.DataMulta) : "00000000") +
      (ComMulta ? ZerosEsquerda(std::llround(Titulo.PercentualMulta * 100), 15) : Zeros(15)) +
      Brancos(10) + LinhaMensagem(0) + LinhaMensagem(1) + Brancos(20) +
      (Titulo.DataLimitePagto > 0 ? Data8(Titulo.DataLimitePagto) : "00000000") + "000" + "00000" +
      " " + Zeros(12) + Brancos(2) + "0" + Brancos(9);

  std::string S = Inicio("S") + "3";
  for (size_t Pedaco = 0; Pedaco < 5; ++Pedaco)
    S += PreencheDireita(Trecho(Mensagem, Pedaco * 40 + 1, 40), 40);
  S += Brancos(22);

  ValorTotalLote = ValorTotalLote + Titulo.ValorDocumento();
  return Juntas({P, Q, R, S});
}

std::string TVEZuBancoob::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const int64_t Titulos = static_cast<int64_t>(Remessa.size()) - 1;
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Lote = Banco + "0001" + "5" + Brancos(9) + ZerosEsquerda(Titulos * 4 + 2, 6) +
                           ZerosEsquerda(Titulos, 6) + ValorEmCentavos(ValorTotalLote, 17) +
                           "000000" + Zeros(17) + Zeros(46) + Brancos(125);
  const std::string Arquivo = Banco + "9999" + "9" + Brancos(9) + "000001" +
                              ZerosEsquerda(Titulos * 4 + 4, 6) + "000000" + Brancos(205);
  ValorTotalLote = Currency();
  return Lote + "\r\n" + Arquivo;
}
