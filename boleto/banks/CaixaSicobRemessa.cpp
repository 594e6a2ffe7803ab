#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/CaixaSicob.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

bool ProtestoAposVencimento(const TVEZuTitulo& Titulo) {
  return Titulo.DataProtesto > 0 && Titulo.DataProtesto > Titulo.Vencimento();
}

// Commands of the CNAB 400 detail; another kind is "01".
std::string ComandoCnab400CaixaSicob(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaCancelarDesconto: return "32";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtestoBaixa:
    case toRemessaCancelarInstrucaoProtesto: return "10";
    case toRemessaDispensarJuros: return "11";
    case toRemessaAlterarNomeEnderecoSacado: return "12";
    case toRemessaAlterarNumeroControle: return "08";
    case toRemessaOutrasOcorrencias: return "31";
    case toRemessaAlterarControleParticipante: return "07";
    default: return "01";
  }
}

// Commands of segments P, Q and R; another kind is "01".
std::string ComandoCnab240(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaConcederDesconto: return "07";
    case toRemessaCancelarDesconto: return "08";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtesto: return "10";
    case toRemessaDispensarJuros: return "31";
    default: return "01";
  }
}

std::string EspecieCnab400CaixaSicob(const std::string& Especie) {
  constexpr struct {
    const char *Sigla, *Codigo;
  } Especies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
                  {"LC", "08"}, {"DS", "12"}, {"ND", "13"}};
  for (const auto& E : Especies)
    if (Especie == E.Sigla) return E.Codigo;
  return "00";
}

std::string EspecieCnab240CaixaSicob(const std::string& Especie) {
  constexpr const char* Siglas[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                    "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                    "RC",  "FAT", "ND",  "AP", "ME",  "PC"};
  for (size_t I = 0; I < std::size(Siglas); ++I)
    if (Especie == Siglas[I]) return ZerosEsquerda(static_cast<int64_t>(I) + 1, 2);
  return "99";
}

std::string TipoInscricaoCaixaSicob(TVEZuPessoaCedente Tipo) { return Tipo == pFisica ? "1" : "2"; }

// "1", "2" and "9" for a person, a company and another kind.
std::string TipoPessoa240(TVEZuPessoa Pessoa, const char* Nenhum) {
  switch (Pessoa) {
    case pFisica: return "1";
    case pJuridica: return "2";
    case pOutras: return "9";
    default: return Nenhum;
  }
}

}  // namespace

void TVEZuCaixaEconomicaSICOB::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                        TVEZuRemessa Remessa) {
  const std::string Codigo = SoDigitos(PegaAgenciaContaImpressa(PrimeiroTitulo()));
  Remessa.AcrescentaMaiusculas(
      "01REMESSA01" + PreencheDireita("COBRANCA", 15) + PreencheEsquerda(Codigo, 16) + Brancos(4) +
      PreencheDireita(Cedente().Nome, 30) + "104" + PreencheDireita("C ECON FEDERAL", 15) +
      Data6(Boleto().Relogio()) + Brancos(289) + ZerosEsquerda(NumeroRemessa, 5) + "000001");
}

void TVEZuCaixaEconomicaSICOB::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                      TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const int Carteira = PegaCodigoCarteira(Titulo.Carteira());
  std::string NossoNumero = Zeros(10), Digito = " ";
  if (Carteira == 14 || Carteira == 41 || (Carteira == 12 && C.ResponEmissao == tbCliEmite)) {
    NossoNumero = Utf8::Copia(MontaNossoNumeroCompleto(Titulo), 0, 10);
    Digito = CalculaDigitoNossoNumero(Titulo);
  }
  const bool Protesto = ProtestoAposVencimento(Titulo);
  const std::string Instrucao1 = Protesto ? Titulo.Instrucao1 : "07";
  const bool ComDesconto = Titulo.ValorDesconto > Currency();
  std::string DataDesconto = "000000";
  if (ComDesconto)
    DataDesconto =
        Titulo.DataDesconto > EncodeDate(2000, 1, 1) ? Data6(Titulo.DataDesconto) : "777777";
  const std::string DataJuros = Titulo.ValorMoraJuros > Currency() && Titulo.DataMoraJuros > 0
                                    ? Data6(Titulo.DataMoraJuros)
                                    : "000000";
  // The fine in whole reais.
  const Currency Multa = Titulo.ValorDocumento() * Currency::DeReal(Titulo.PercentualMulta) /
                         Currency::DeReal(100);
  const std::string Convenio = Utf8::Apara(C.Convenio);
  Remessa.AcrescentaMaiusculas(
      std::string(Utf8::Tamanho(Convenio) > 6 ? "7" : "1") +
      (C.TipoInscricao == pFisica ? "01" : "02") + PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) +
      PreencheEsquerda(SoDigitos(PegaAgenciaContaImpressa(Titulo)), 16) + Brancos(2) + "00" +
      PreencheDireita(Titulo.SeuNumero, 25) + PreencheEsquerda(NossoNumero, 10, U' ') + Digito +
      Brancos(3) + PreencheDireita(Titulo.Mensagem.empty() ? "" : Titulo.Mensagem[0], 30) +
      ZerosEsquerda(Carteira, 2) + ComandoCnab400CaixaSicob(Titulo.Ocorrencia.Tipo) +
      PreencheDireita(Titulo.NumeroDocumento, 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + "104" + "00000" +
      EspecieCnab400CaixaSicob(Titulo.EspecieDoc) + Aceite(Titulo) +
      Data6(Titulo.DataProcessamento) + PreencheEsquerda(Instrucao1, 2) +
      PreencheEsquerda(Titulo.Instrucao2, 2) + ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      DataDesconto + ValorEmCentavos(Titulo.ValorDesconto, 13) +
      ValorEmCentavos(Titulo.ValorIOF, 13) + ValorEmCentavos(Titulo.ValorAbatimento, 13) +
      (S.Pessoa == pFisica ? "01" : "02") + PreencheEsquerda(SoDigitos(S.CNPJCPF), 14) +
      PreencheDireita(S.NomeSacado, 40) +
      PreencheDireita(Utf8::Apara(S.Logradouro) + ", " + Utf8::Apara(S.Numero) + " " +
                          Utf8::Apara(S.Complemento),
                      40) +
      PreencheDireita(S.Bairro, 12) + PreencheEsquerda(SoDigitos(S.CEP), 8, U' ') +
      PreencheDireita(Utf8::Apara(S.Cidade), 15) + PreencheDireita(S.UF, 2) + DataJuros +
      ZerosEsquerda(InteiroArredondado(Multa, 0), 10) + PreencheDireita(S.NomeSacado, 22) + "00" +
      (Protesto ? Dias(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto), 2) : "00") + "1" +
      ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}

void TVEZuCaixaEconomicaSICOB::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(393) +
                    ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}

std::string TVEZuCaixaEconomicaSICOB::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  const TVEZuTitulo& Primeiro = PrimeiroTitulo();
  const TVEZuCedente& C = Cedente();
  const std::string Tipo = TipoInscricaoCaixaSicob(C.TipoInscricao);
  const std::string Documento = SoDigitos(C.CNPJCPF());
  const std::string Beneficiario =
      PreencheEsquerda(SoDigitos(Ultimos(C.Agencia(), 4)), 4) +
      PreencheDireita(C.CodigoCedente, 11, U'0') + CalculaDVCodigoCedente(Primeiro, true) +
      Brancos(4) + PreencheEsquerda(SoDigitos(C.Agencia()), 5) +
      PreencheEsquerda(C.AgenciaDigito, 1) + PreencheEsquerda(Ultimos(C.CodigoCedente, 8), 12) +
      CalculaDVCodigoCedente(Primeiro, false) + CalculaDVAgenciaCodigo(false);
  const TDateTime Agora = Boleto().Relogio();
  const std::string Arquivo =
      "104" + std::string("0000") + "0" + Brancos(9) + Tipo + PreencheEsquerda(Documento, 14) +
      Beneficiario + PreencheDireita(C.Nome, 30) + PreencheDireita("CAIXA ECONOMICA FEDERAL", 40) +
      "1" + Data8(Agora) + FormatDateTime("hhnnss", Agora) + ZerosEsquerda(NumeroRemessa, 6) +
      "030" + "00000" + Brancos(20) +
      PreencheDireita(Boleto().Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO", 20) +
      Brancos(29);
  const std::string Lote = "104" + std::string("0001") + "1" + "R" + "01" + "00" + "020" + " " +
                           Tipo + PreencheEsquerda(Documento, 15) + Beneficiario +
                           PreencheDireita(C.Nome, 30) + Brancos(40) + Brancos(40) +
                           ZerosEsquerda(NumeroRemessa, 8) + Data8(Agora) + Zeros(8) + Brancos(33);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuCaixaEconomicaSICOB::MontaSegmentoP(const TVEZuTitulo& Titulo,
                                                     const std::string& Inicio) {
  const TVEZuCedente& C = Cedente();
  const TDateTime Vencimento = Titulo.Vencimento();
  std::string Emissao;
  switch (C.ResponEmissao) {
    case tbCliEmite: Emissao = "22"; break;
    case tbBancoEmite: Emissao = "11"; break;
    case tbBancoReemite: Emissao = "41"; break;
    case tbBancoNaoReemite: Emissao = "52"; break;
    default:
      throw EVEZuException(
          "Emissão tbBancoPreEmite não é aceita pela Caixa Economica Federal (SICOB)");
  }
  const bool ComJuros = Titulo.ValorMoraJuros > Currency();
  const bool ComDesconto = Titulo.ValorDesconto > Currency();
  const bool Protesto = ProtestoAposVencimento(Titulo);
  const bool Baixa = Titulo.DataBaixa != 0 && Titulo.DataBaixa > Vencimento;
  const std::string SeuNumero =
      Utf8::Apara(Titulo.SeuNumero).empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero;
  return Inicio + PreencheEsquerda(SoDigitos(C.Agencia()), 5) +
         PreencheEsquerda(C.AgenciaDigito, 1) + PreencheEsquerda(Ultimos(C.CodigoCedente, 8), 12) +
         CalculaDVCodigoCedente(PrimeiroTitulo(), false) + CalculaDVAgenciaCodigo(true) +
         Brancos(9) +
         PreencheEsquerda(MontaNossoNumeroCompleto(Titulo) + CalculaDigitoNossoNumero(Titulo), 11) +
         "1" + "1" + "2" + Emissao + PreencheDireita(Titulo.NumeroDocumento, 11) + Brancos(4) +
         Data8(Vencimento) + ValorEmCentavos(Titulo.ValorDocumento(), 15) + "00000" + "0" +
         PreencheDireita(EspecieCnab240CaixaSicob(Titulo.EspecieDoc), 2) + Aceite(Titulo) +
         Data8(Titulo.DataProcessamento) + (ComJuros ? "1" : "0") +
         (ComJuros ? Data8(Titulo.DataMoraJuros > 0 ? Titulo.DataMoraJuros : Vencimento + 1)
                   : Zeros(8)) +
         ValorEmCentavos(Titulo.ValorMoraJuros, 15) + (ComDesconto ? "1" : "0") +
         (ComDesconto && Titulo.DataDesconto > 0 ? Data8(Titulo.DataDesconto) : Zeros(8)) +
         ValorEmCentavos(Titulo.ValorDesconto, 15) + ValorEmCentavos(Titulo.ValorIOF, 15) +
         ValorEmCentavos(Titulo.ValorAbatimento, 15) + PreencheDireita(SeuNumero, 25) +
         (Protesto ? "1" + Dias(DiasEntre(Vencimento, Titulo.DataProtesto), 2) : "300") +
         (Baixa ? "1" + Dias(DiasEntre(Vencimento, Titulo.DataBaixa), 3) : "2000") + "09" +
         Brancos(11);
}

std::string TVEZuCaixaEconomicaSICOB::MontaSegmentoQ(const TVEZuTitulo& Titulo,
                                                     const std::string& Inicio) {
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& A = S.SacadoAvalista;
  return Inicio + TipoPessoa240(S.Pessoa, "0") + PreencheEsquerda(SoDigitos(S.CNPJCPF), 15) +
         PreencheDireita(S.NomeSacado, 40) +
         PreencheDireita(S.Logradouro + " " + S.Numero + " " + S.Complemento, 40) +
         PreencheDireita(S.Bairro, 15) + PreencheEsquerda(SoDigitos(S.CEP), 8) +
         PreencheDireita(S.Cidade, 15) + PreencheDireita(S.UF, 2) + TipoPessoa240(A.Pessoa, " ") +
         PreencheEsquerda(SoDigitos(A.CNPJCPF), 15) + PreencheDireita(A.NomeAvalista, 40) +
         Brancos(3) + Brancos(20) + Brancos(8);
}

std::string TVEZuCaixaEconomicaSICOB::MontaSegmentoR(const TVEZuTitulo& Titulo,
                                                     const std::string& Inicio) {
  const bool ComMulta = Titulo.PercentualMulta > 0;
  return Inicio + Brancos(48) + (ComMulta ? "2" : "0") +
         (ComMulta ? Data8(Titulo.DataMulta > 0 ? Titulo.DataMulta : Titulo.Vencimento() + 1)
                   : Zeros(8)) +
         ZerosEsquerda(InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 2), 15) +
         Brancos(10) + Brancos(40) + Brancos(40) + Brancos(61);
}

std::string TVEZuCaixaEconomicaSICOB::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  PrimeiroTitulo();
  const TListadeBoletos& Lista = Boleto().ListadeBoletos;
  size_t Indice = 0;
  while (Indice < Lista.Quantidade() && &Lista.PegaTitulo(Indice) != &Titulo) ++Indice;
  if (Indice == Lista.Quantidade())
    throw EVEZuException("O título não está na lista do boleto.");
  const std::string Comando = ComandoCnab240(Titulo.Ocorrencia.Tipo);
  const auto Inicio = [&](int Segmento, const char* Letra) {
    return "104" + std::string("0001") + "3" +
           ZerosEsquerda(3 * static_cast<int64_t>(Indice) + Segmento, 5) + Letra + " " + Comando;
  };
  return MontaSegmentoP(Titulo, Inicio(1, "P")) + "\r\n" + MontaSegmentoQ(Titulo, Inicio(2, "Q")) +
         "\r\n" + MontaSegmentoR(Titulo, Inicio(3, "R"));
}

std::string TVEZuCaixaEconomicaSICOB::MontaRodapeRemessa240(
    TVEZuRemessa Remessa) {
  const int64_t Entradas = static_cast<int64_t>(Remessa.size());
  const std::string Lote = "104" + std::string("0001") + "5" + Brancos(9) +
                           ZerosEsquerda(3 * Entradas - 1, 6) + "000000" + Zeros(17) + Brancos(6) +
                           Brancos(17) + "000000" + Zeros(17) + Brancos(6) + Brancos(17) +
                           Brancos(8) + Brancos(117);
  const std::string Arquivo = "104" + std::string("9999") + "9" + Brancos(9) + "000001" +
                              ZerosEsquerda(3 * Entradas + 1, 6) + Brancos(6) + Brancos(205);
  return Lote + "\r\n" + Arquivo;
}
