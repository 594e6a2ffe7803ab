#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/CaixaEconomica.h"
#include "platform/base/Texto.h"

namespace {

std::string UltimosQuatro(const std::string& Texto) {
  const size_t Tamanho = Utf8::Tamanho(Texto);
  return PreencheEsquerda(Tamanho > 4 ? Utf8::Copia(Texto, Tamanho - 4) : Texto, 4);
}

// Commands of the CNAB 400 detail; another kind is "01".
std::string ComandoCnab400CaixaEconomica(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "03";
    case toRemessaCancelarAbatimento: return "04";
    case toRemessaAlterarVencimento: return "05";
    case toRemessaAlterarUsoEmpresa: return "06";
    case toRemessaAlterarPrazoProtesto: return "07";
    case toRemessaAlterarPrazoDevolucao: return "08";
    case toRemessaAlterarOutrosDados: return "09";
    case toRemessaAlterarDadosEmissaoBloqueto: return "10";
    case toRemessaAlterarProtestoDevolucao: return "11";
    case toRemessaAlterarDevolucaoProtesto: return "12";
    case toRemessaAlterarValorTitulo: return "13";
    default: return "01";
  }
}

// Document kinds of the CNAB 400 detail, compared exactly.
std::string EspecieCnab400CaixaEconomica(const std::string& Especie) {
  constexpr struct {
    const char *Sigla, *Codigo;
  } Especies[] = {{"DM", "01"}, {"NP", "02"}, {"DS", "03"},
                  {"NS", "05"}, {"LC", "06"}, {"OU", "09"}};
  for (const auto& E : Especies)
    if (Especie == E.Sigla) return E.Codigo;
  return "00";
}

// Document kinds of segment P, compared without regard to case.
std::string EspecieCnab240CaixaEconomica(const std::string& Especie) {
  constexpr const char* Siglas[] = {"CH",  "DM",  "DMI", "DS",  "DSI", "DR", "LC", "NCC", "NCE",
                                    "NCI", "NCR", "NP",  "NPR", "TM",  "TS", "NS", "RC",  "FAT",
                                    "ND",  "AP",  "ME",  "PC",  "NF",  "DD", "CPR"};
  const std::string Maiusculas = MaiusculasAscii(Especie);
  for (size_t I = 0; I < std::size(Siglas); ++I)
    if (Maiusculas == Siglas[I]) return ZerosEsquerda(static_cast<int64_t>(I) + 1, 2);
  return "99";
}

std::string LinhaDaMensagemCaixaEconomica(const TVEZuTitulo& Titulo, size_t Indice) {
  return PreencheDireita(Indice < Titulo.Mensagem.size() ? Titulo.Mensagem[Indice] : "", 40);
}

}  // namespace

void TVEZuCaixaEconomica::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                   TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.AcrescentaMaiusculas(
      "01REMESSA01" + PreencheDireita("COBRANCA", 15) + UltimosQuatro(C.Agencia()) +
      PreencheDireita(FormataCodigoCedente(), 7) + Brancos(9) + PreencheDireita(C.Nome, 30) +
      "104" + PreencheDireita("C ECON FEDERAL", 15) + Data6(Boleto().Relogio()) +
      (CodigoCedenteDeSeteDigitos() ? "007" : Brancos(3)) + Brancos(286) +
      ZerosEsquerda(NumeroRemessa, 5) + "000001");
}

std::string TVEZuCaixaEconomica::MontaRegistroMensagemTipo2(const TVEZuTitulo& Titulo,
                                                            const std::string& Modalidade,
                                                            const std::string& NossoNumero,
                                                            int64_t Sequencia) {
  const TVEZuCedente& C = Cedente();
  std::string Linhas;
  for (size_t I = 0; I < 6; ++I) Linhas += LinhaDaMensagemCaixaEconomica(Titulo, I);
  return "2" + std::string(C.TipoInscricao == pFisica ? "01" : "02") +
         PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + UltimosQuatro(SoDigitos(C.Agencia())) +
         PreencheDireita(FormataCodigoCedente(), 7) + Brancos(28) + Modalidade + NossoNumero +
         Brancos(33) + "01" + ComandoCnab400CaixaEconomica(Titulo.Ocorrencia.Tipo) + Brancos(29) +
         "104" + Linhas + Brancos(12) + ZerosEsquerda(Sequencia, 6);
}

void TVEZuCaixaEconomica::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 TVEZuRemessa Remessa) {
  const std::string Modalidade = PegaCodigoModalidade(Titulo);
  const int NumeroModalidade = PegaNumeroModalidade(Titulo.Carteira(), Titulo);
  const std::string Emissor = PegaCodigoEmissor();
  const std::string Completo =
      NumeroModalidade == 11 ? Zeros(20) : MontaNossoNumeroCompleto(Titulo);
  const std::string NossoNumero = PreencheEsquerda(Utf8::Copia(Completo, 2, 15), 15);

  TVEZuTitulo& Proprio = const_cast<TVEZuTitulo&>(Titulo);
  const TDateTime Vencimento = Titulo.Vencimento();
  Proprio.Instrucao1 = Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento ? "01" : "02";
  Proprio.Instrucao2 = "00";

  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const bool ComDesconto = Titulo.ValorDesconto > Currency();
  const bool ComMulta = Titulo.PercentualMulta > 0;
  const std::string DataJuros =
      Titulo.ValorMoraJuros > Currency() && Titulo.DataMoraJuros >= 0.00125
          ? Data6(Titulo.DataMoraJuros)
          : "000000";
  std::string CodigoDesconto = "0";
  if (ComDesconto)
    CodigoDesconto = Titulo.TipoDesconto >= 2 && Titulo.TipoDesconto <= 6
                         ? std::to_string(static_cast<int>(Titulo.TipoDesconto))
                         : "1";
  std::string DataDesconto = "000000";
  if (ComDesconto)
    DataDesconto =
        Titulo.DataDesconto > EncodeDate(2000, 1, 1) ? Data6(Titulo.DataDesconto) : "777777";
  std::string DataMulta = "000000", Multa = Zeros(10);
  if (ComMulta) {
    DataMulta = Titulo.DataMulta > 0 ? Data6(Titulo.DataMulta) : DataJuros;
    const Currency Valor =
        Titulo.MultaValorFixo
            ? Currency::DeReal(Titulo.PercentualMulta)
            : PercentualABNT(Titulo.ValorDocumento(), Currency::DeReal(Titulo.PercentualMulta));
    Multa = ValorEmCentavos(Valor, 10);
  }
  std::string Prazo = "99";
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento)
    Prazo = Dias(DiasEntre(Vencimento, Titulo.DataProtesto), 2);
  else if (Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento)
    Prazo = Dias(DiasEntre(Vencimento, Titulo.DataBaixa), 2);
  const int64_t Linhas = static_cast<int64_t>(Remessa.size());
  const std::string Beneficiario =
      CodigoCedenteDeSeteDigitos() ? "000" + FormataCodigoCedente()
                                   : UltimosQuatro(SoDigitos(C.Agencia())) + FormataCodigoCedente();

  const std::string Detalhe =
      "1" + std::string(C.TipoInscricao == pFisica ? "01" : "02") +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + Beneficiario + Emissor + "00" +
      PreencheDireita(Titulo.SeuNumero, 25) + Modalidade + NossoNumero + Brancos(4) + DataJuros +
      CodigoDesconto + Brancos(22) + "01" + ComandoCnab400CaixaEconomica(Titulo.Ocorrencia.Tipo) +
      PreencheDireita(Titulo.NumeroDocumento, 10) + Data6(Vencimento) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + "104" + "00000" +
      EspecieCnab400CaixaEconomica(Titulo.EspecieDoc) + Aceite(Titulo) +
      Data6(Titulo.DataProcessamento) + PreencheEsquerda(Titulo.Instrucao1, 2) +
      PreencheEsquerda(Titulo.Instrucao2, 2) + ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      DataDesconto + ValorEmCentavos(Titulo.ValorDesconto, 13) +
      ValorEmCentavos(Titulo.ValorIOF, 13) + ValorEmCentavos(Titulo.ValorAbatimento, 13) +
      (S.Pessoa == pFisica ? "01" : "02") + PreencheEsquerda(SoDigitos(S.CNPJCPF), 14) +
      PreencheDireita(S.NomeSacado, 40) +
      PreencheDireita(Utf8::Apara(S.Logradouro) + ", " + Utf8::Apara(S.Numero) + " " +
                          Utf8::Apara(S.Complemento),
                      40) +
      PreencheDireita(S.Bairro, 12) + PreencheEsquerda(SoDigitos(S.CEP), 8) +
      PreencheDireita(Utf8::Apara(S.Cidade), 15) + PreencheDireita(S.UF, 2) + DataMulta + Multa +
      PreencheDireita(S.SacadoAvalista.NomeAvalista, 22) + PreencheEsquerda(Titulo.Instrucao3, 2) +
      Prazo + "1" + ZerosEsquerda(Linhas + 1, 6);
  std::string Mensagem;
  if (!Titulo.Mensagem.empty())
    Mensagem = MontaRegistroMensagemTipo2(Titulo, Modalidade, NossoNumero, Linhas + 2);
  Remessa.AcrescentaMaiusculas(Detalhe);
  if (!Mensagem.empty()) Remessa.AcrescentaMaiusculas(Mensagem);
}

void TVEZuCaixaEconomica::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(393) +
                    ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}

std::string TVEZuCaixaEconomica::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  const TVEZuCedente& C = Cedente();
  const std::string Tipo = C.TipoInscricao == pFisica ? "1" : "2";
  const std::string Documento = SoDigitos(C.CNPJCPF());
  const std::string Agencia =
      PreencheEsquerda(SoDigitos(C.Agencia()), 5) + PrimeiroOuZero(C.AgenciaDigito);
  const std::string Codigo = FormataCodigoCedente();
  const std::string CodigoSete = PreencheDireita(Codigo, 7, U'0');
  const TDateTime Agora = Boleto().Relogio();
  const std::string Arquivo =
      std::string("104") + "0000" + "0" + Brancos(9) + Tipo + PreencheEsquerda(Documento, 14) +
      Zeros(20) + Agencia + CodigoSete + Zeros(6) + "0" + PreencheDireita(C.Nome, 30) +
      PreencheDireita("CAIXA ECONOMICA FEDERAL", 30) + Brancos(10) + "1" + Data8(Agora) +
      FormatDateTime("hhnnss", Agora) + ZerosEsquerda(NumeroRemessa, 6) +
      ZerosEsquerda(LayoutVersaoArquivo, 3) + Zeros(5) + Brancos(20) +
      PreencheDireita(Boleto().Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO", 20) +
      Brancos(29);
  const std::string Lote =
      std::string("104") + "0001" + "1" + "R" + "01" + "00" + ZerosEsquerda(LayoutVersaoLote, 3) +
      " " + Tipo + PreencheEsquerda(Documento, 15) + CodigoSete + Zeros(13) + Agencia +
      (Utf8::Tamanho(Codigo) == 6 ? Codigo : "000000") + Zeros(7) + "0" +
      PreencheDireita(C.Nome, 30) + Brancos(80) + ZerosEsquerda(NumeroRemessa, 8) +
      Data8(Boleto().Relogio()) + Zeros(8) + Brancos(33);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuCaixaEconomica::MontaMensagemSegmentoS(const TVEZuTitulo& Titulo) {
  const std::vector<std::string>& Mensagem = Titulo.Mensagem;
  if (Mensagem.size() < 3)
    return Mensagem.empty()       ? ""
           : Mensagem.size() == 1 ? Mensagem[0]
                                  : Mensagem[0] + " / " + Mensagem[1];
  std::string Texto;
  for (size_t I = 2; I < 7; ++I) Texto += LinhaDaMensagemCaixaEconomica(Titulo, I);
  return Texto;
}

std::string TVEZuCaixaEconomica::MontaSegmentoP(const TVEZuTitulo& Titulo,
                                                const std::string& Inicio) {
  const TVEZuCedente& C = Cedente();
  const TDateTime Vencimento = Titulo.Vencimento();
  const std::string NossoNumero = Utf8::Apara(Titulo.NossoNumero()).empty()
                                      ? Zeros(15)
                                      : Utf8::Copia(MontaNossoNumeroCompleto(Titulo), 2, 15);
  const bool ComJuros = Titulo.ValorMoraJuros > Currency();
  const std::string& CodigoMora = Titulo.CodigoMora();
  std::string Mora = CodigoMora.empty() ? "3" : Utf8::Copia(CodigoMora, 0, 1);
  if (ComJuros && CodigoMora.empty()) Mora = "1";
  const bool ComDesconto = Titulo.ValorDesconto > Currency();
  const bool Protesto = Titulo.DataProtesto > 0 && Titulo.DiasDeProtesto > 0;
  const bool Baixa = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento;
  const bool ProtestoDepois = Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento;
  return Inicio + PreencheEsquerda(SoDigitos(C.Agencia()), 5) + PrimeiroOuZero(C.AgenciaDigito) +
         PreencheDireita(FormataCodigoCedente(), 7, U'0') + Zeros(10) +
         PegaCodigoModalidade(Titulo) + PreencheEsquerda(NossoNumero, 15) + "1" + "1" + "2" +
         PegaCodigoEmissor() + PreencheDireita(Titulo.NumeroDocumento, 11) + Brancos(4) +
         Data8(Vencimento) + ValorEmCentavos(Titulo.ValorDocumento(), 15) + Zeros(5) + "0" +
         EspecieCnab240CaixaEconomica(Titulo.EspecieDoc) + Aceite(Titulo) +
         Data8(Titulo.DataProcessamento) + Mora +
         (ComJuros && Titulo.DataMoraJuros > 0 ? Data8(Titulo.DataMoraJuros) : Zeros(8)) +
         (ComJuros ? ValorEmCentavos(Titulo.ValorMoraJuros, 15) : Zeros(15)) +
         (ComDesconto ? (Titulo.TipoDesconto == 2 ? "2" : "1") : "0") +
         (ComDesconto && Titulo.DataDesconto > 0 ? Data8(Titulo.DataDesconto) : Zeros(8)) +
         (ComDesconto ? ValorEmCentavos(Titulo.ValorDesconto, 15) : Zeros(15)) +
         ValorEmCentavos(Titulo.ValorIOF, 15) + ValorEmCentavos(Titulo.ValorAbatimento, 15) +
         PreencheDireita(Titulo.SeuNumero.empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero, 25) +
         (Protesto ? "1" + Dias(Titulo.DiasDeProtesto, 2) : "300") +
         (ProtestoDepois && !Baixa ? "2" : "1") +
         (Baixa ? Dias(DiasEntre(Vencimento, Titulo.DataBaixa), 3) : "000") + "09" + Zeros(10) +
         " ";
}

std::string TVEZuCaixaEconomica::MontaSegmentoQ(const TVEZuTitulo& Titulo,
                                                const std::string& Inicio) {
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& A = S.SacadoAvalista;
  const std::string TipoAvalista = A.NomeAvalista.empty() ? "0" : A.Pessoa == pJuridica ? "2" : "1";
  return Inicio + (S.Pessoa == pJuridica ? "2" : "1") + PreencheEsquerda(SoDigitos(S.CNPJCPF), 15) +
         PreencheDireita(S.NomeSacado, 40) +
         PreencheDireita(S.Logradouro + " " + S.Numero + " " + S.Complemento, 40) +
         PreencheDireita(S.Bairro, 15) + PreencheEsquerda(SoDigitos(S.CEP), 8) +
         PreencheDireita(S.Cidade, 15) + PreencheDireita(S.UF, 2) + TipoAvalista +
         PreencheEsquerda(SoDigitos(A.CNPJCPF), 15) + PreencheDireita(A.NomeAvalista, 40) +
         (LayoutVersaoArquivo == 50 ? Brancos(3) : "000") + Brancos(28);
}

std::string TVEZuCaixaEconomica::MontaSegmentoR(const TVEZuTitulo& Titulo,
                                                const std::string& Inicio) {
  std::string Multa = "0" + Zeros(8) + Zeros(15);
  if (Titulo.PercentualMulta > 0)
    Multa = (Titulo.MultaValorFixo ? "1" : "2") +
            Data8(Titulo.DataMulta > 0 ? Titulo.DataMulta : Titulo.Vencimento() + 1) +
            ZerosEsquerda(InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 2), 15);
  // From three message lines on, the first two go here and the rest in segment S.
  const bool DuasPrimeiras = Titulo.Mensagem.size() >= 3;
  const std::string Mensagens = DuasPrimeiras ? LinhaDaMensagemCaixaEconomica(Titulo, 0) +
                                                    LinhaDaMensagemCaixaEconomica(Titulo, 1)
                                              : Brancos(80);
  return Inicio + "0" + Zeros(8) + Zeros(15) + "0" + Zeros(8) + Zeros(15) + Multa + Brancos(10) +
         Mensagens + PreencheDireita(Titulo.Sacado.Email, 50) + Brancos(11);
}

std::string TVEZuCaixaEconomica::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  PegaCodigoModalidade(Titulo);
  PegaCodigoEmissor();
  ValorTotalLote = ValorTotalLote + Titulo.ValorDocumento();
  const std::string Comando = ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo);
  const auto Inicio = [&](const char* Segmento) {
    return "104" + std::string("0001") + "3" + ZerosEsquerda(QuantidadeRegistrosLote + 1, 5) +
           Segmento + " " + PreencheEsquerda(Comando, 2);
  };
  std::string Segmentos = MontaSegmentoP(Titulo, Inicio("P"));
  ++QuantidadeRegistrosLote;
  Segmentos += "\r\n" + MontaSegmentoQ(Titulo, Inicio("Q"));
  ++QuantidadeRegistrosLote;
  Segmentos += "\r\n" + MontaSegmentoR(Titulo, Inicio("R"));
  ++QuantidadeRegistrosLote;
  if (!Titulo.Mensagem.empty()) {
    const std::string Texto = MontaMensagemSegmentoS(Titulo);
    Segmentos += "\r\n" + Inicio("S") +
                 (Titulo.Mensagem.size() < 3
                      ? "2" + std::string("00") + PreencheDireita(Texto, 140) + "00" + Brancos(78)
                      : "3" + PreencheDireita(Texto, 200) + Brancos(22));
    ++QuantidadeRegistrosLote;
  }
  return Segmentos;
}

std::string TVEZuCaixaEconomica::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const int64_t Titulos = std::max<int64_t>(0, static_cast<int64_t>(Remessa.size()) - 1);
  const std::string Lote = "104" + std::string("0001") + "5" + Brancos(9) +
                           ZerosEsquerda(QuantidadeRegistrosLote + 2, 6) +
                           ZerosEsquerda(Titulos, 6) + ValorEmCentavos(ValorTotalLote, 17) +
                           Zeros(6) + Zeros(17) + Zeros(6) + Zeros(17) + Brancos(148);
  const std::string Arquivo = "104" + std::string("9999") + "9" + Brancos(9) + "000001" +
                              ZerosEsquerda(QuantidadeRegistrosLote + 4, 6) + Brancos(211);
  QuantidadeRegistrosLote = 0;
  ValorTotalLote = Currency();
  return Lote + "\r\n" + Arquivo;
}
