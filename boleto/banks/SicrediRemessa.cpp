// Sicredi remittances: the CNAB 400 records and the file name.
#include <cmath>
#include <filesystem>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Sicredi.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string DataOuZerosSicredi(TDateTime Data) {
  return Data < EncodeDate(2000, 1, 1) ? "000000" : FormatDateTime("ddmmyy", Data);
}

// The code and days of a protest or negativation at least three days after
// the due date; "0000" otherwise.
std::string CodigoEDias(TDateTime Vencimento, TDateTime Data) {
  if (Data <= 0 || Data <= Vencimento) return "0000";
  const int Dias = DiasEntre(Vencimento, Data);
  return Dias >= 3 ? "06" + ZerosEsquerda(Dias, 2) : "0000";
}

std::string LetraDaEspecie(const std::string& Especie) {
  static constexpr struct {
    const char* Especie;
    const char* Letra;
  } Especies[] = {{"DMI", "A"}, {"DR", "B"}, {"NP", "C"}, {"NR", "D"}, {"NS", "E"},
                  {"RC", "G"},  {"LC", "H"}, {"ND", "I"}, {"DSI", "J"}, {"OS", "K"}};
  for (const auto& E : Especies)
    if (Especie == E.Especie) return E.Letra;
  return "A";
}

std::string Parcela(int Valor, bool Carne) {
  return Carne && Valor > 0 ? ZerosEsquerda(Valor, 2) : Brancos(2);
}

}  // namespace

std::string TVEZuBancoSicredi::PegaNossoNumeroRemessaSicredi(const TVEZuTitulo& Titulo) {
  return SoDigitos(PegaNossoNumeroImpresso(Titulo));
}

std::string TVEZuBancoSicredi::PegaSeuNumeroSicredi(const TVEZuTitulo& Titulo) {
  return PreencheDireita(Titulo.SeuNumero.empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero, 10);
}

std::string TVEZuBancoSicredi::PegaTipoCobrancaSicredi() {
  const auto Modalidade = InteiroDoTexto(Cedente().Modalidade);
  return !Modalidade || *Modalidade == 1 ? "A" : "C";
}

void TVEZuBancoSicredi::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                 TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.AcrescentaMaiusculas(
      "01REMESSA01" + PreencheDireita("COBRANCA", 15) + PreencheEsquerda(C.CodigoCedente, 5) +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + Brancos(31) + "748" +
      PreencheDireita("SICREDI", 15) + FormatDateTime("yyyymmdd", Boleto().Relogio()) + Brancos(8) +
      ZerosEsquerda(NumeroRemessa, 7) + Brancos(273) + "2.00" + "000001");
}

void TVEZuBancoSicredi::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                               TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& A = S.SacadoAvalista;
  const std::string NossoNumero = PegaNossoNumeroRemessaSicredi(Titulo);
  const std::string SeuNumero = PegaSeuNumeroSicredi(Titulo);
  const std::string Comando = PegaComandoRemessa(Titulo.Ocorrencia.Tipo, c400);
  const std::string Cobranca = PegaTipoCobrancaSicredi();
  const bool Simples = Cobranca == "A";
  const bool Carne = Titulo.TipoImpressao == tiCarne;
  const bool ComPix = !C.PIX.Chave.empty();
  const std::string Mora =
      Titulo.CodigoMora() == "A" || Titulo.CodigoMora() == "B" ? Titulo.CodigoMora() : "A";
  const std::string Emissao = C.ResponEmissao != tbCliEmite || Titulo.EmissaoPeloBanco ? "A" : "B";
  const std::string Complemento =
      Comando == "31" ? PegaCodigoInstrucaoComplementar(Titulo.Ocorrencia.InstrucaoComplementar)
                      : " ";
  const std::string DocumentoSacado = PreencheEsquerda(SoDigitos(S.CNPJCPF), 14);
  const std::string DocumentoAvalista = SoDigitos(A.CNPJCPF);

  std::string Registro = "1" + Cobranca + (Simples ? "A" : " ") + (Carne ? "B" : "A") + " " +
                         (ComPix ? "H" : " ") + Brancos(10) + "A" +
                         PegaCodigoTipoDesconto(Titulo.TipoDesconto) + Mora + Brancos(28) +
                         PreencheEsquerda(NossoNumero, 9);
  const std::string PeloBanco = Titulo.EmissaoPeloBanco ? "S" : "N";
  const std::string Parcelas =
      Parcela(Titulo.Parcela, Carne) + Parcela(Titulo.Parcela > 0 ? Titulo.TotalParcelas : 0, Carne);
  if (Simples)
    Registro += Brancos(6) + FormatDateTime("yyyymmdd", Boleto().Relogio()) + Complemento +
                PeloBanco + " " + Emissao + Parcelas;
  else
    Registro += " B" + Brancos(13) + PeloBanco + Brancos(2) + Parcelas;
  Registro += Brancos(4) + ValorEmCentavos(Titulo.ValorDescontoDiaAntecipacao, 10) +
              ZerosEsquerda(static_cast<int64_t>(std::llround(Titulo.PercentualMulta * 100)), 4) +
              Brancos(12) + Comando + SeuNumero + FormatDateTime("ddmmyy", Titulo.Vencimento()) +
              ValorEmCentavos(Titulo.ValorDocumento(), 13) + Brancos(9) +
              LetraDaEspecie(Titulo.EspecieDoc) +
              (Simples ? (Titulo.Aceite == acSim ? "S" : "N") : " ") +
              FormatDateTime("ddmmyy", Titulo.DataProcessamento) +
              (Simples ? CodigoEDias(Titulo.Vencimento(), Titulo.DataProtesto) : Brancos(4)) +
              FormataValorMoraJuros(Titulo, 13) + DataOuZerosSicredi(Titulo.DataDesconto) +
              ValorEmCentavos(Titulo.ValorDesconto, 13) +
              (Simples ? CodigoEDias(Titulo.Vencimento(), Titulo.DataNegativacao) : Brancos(4)) +
              (Simples ? Zeros(9) + ValorEmCentavos(Titulo.ValorAbatimento, 13) : Zeros(22)) +
              (SoDigitos(S.CNPJCPF).size() > 11 ? "2" : "1") + (Simples ? "0" : " ") +
              DocumentoSacado + SemAcentos(S.NomeSacado, 40);
  if (Simples)
    Registro += SemAcentos(S.Logradouro + "," + S.Numero + "," + S.Bairro + "," + S.Cidade + "," +
                               S.UF,
                           40) +
                "00000" + "000000" + " " + PreencheDireita(SoDigitos(S.CEP), 8) + "00000" +
                PreencheDireita(DocumentoAvalista, 14) + SemAcentos(A.NomeAvalista, 41);
  else
    Registro += SemAcentos(S.Logradouro + "," + S.Numero + "," + S.Bairro, 40) + "00000" +
                "000000" + " " + PreencheDireita(SoDigitos(S.CEP), 8) + SemAcentos(S.Cidade, 25) +
                PreencheDireita(S.UF, 2) + "00000" + Brancos(28);
  Remessa.AcrescentaMaiusculas(Registro + Sequencia(Remessa));

  if (!Titulo.Mensagem.empty() && Titulo.Ocorrencia.Tipo != toRemessaBaixar) {
    std::string Mensagens;
    for (size_t I = 0; I < 4; ++I)
      Mensagens += PreencheDireita(I < Titulo.Mensagem.size() ? Titulo.Mensagem[I] : "", 80);
    Remessa.AcrescentaMaiusculas("2" + Brancos(11) + PreencheEsquerda(NossoNumero, 9) + Mensagens +
                                 SeuNumero + Brancos(43) + Sequencia(Remessa));
  }

  const std::vector<std::string>& Informativo = Titulo.Informativo;
  for (size_t Primeira = 0; Primeira < 8 && Primeira < Informativo.size(); Primeira += 4) {
    std::string Linhas;
    for (size_t I = Primeira; I < Primeira + 4; ++I)
      Linhas += ZerosEsquerda(static_cast<int64_t>(I) + 1, 2) +
                PreencheDireita(I < Informativo.size() ? Informativo[I] : "", 80);
    Remessa.AcrescentaMaiusculas("5E" + PreencheEsquerda(C.CodigoCedente, 5) +
                                 (Simples ? SeuNumero : PreencheEsquerda(NossoNumero, 10)) + " " +
                                 (Primeira == 0 ? Cobranca : "A") + Linhas + Brancos(47) +
                                 Sequencia(Remessa));
  }

  const auto Preenchido = [](const std::string& Texto) { return !Utf8::Apara(Texto).empty(); };
  if (Preenchido(A.NomeAvalista) && Preenchido(A.CNPJCPF) && Preenchido(A.Logradouro) &&
      Preenchido(A.CEP) && Preenchido(A.UF) && Preenchido(A.Cidade))
    Remessa.AcrescentaMaiusculas(
        "6" + PreencheEsquerda(NossoNumero, 15, U' ') + SeuNumero + "00000" +
        PreencheEsquerda(DocumentoAvalista, 14) + SemAcentos(A.NomeAvalista, 41) +
        SemAcentos(A.Logradouro + "," + A.Numero + "," + A.Bairro + "," + A.Complemento, 45) +
        SemAcentos(A.Cidade, 20) + PreencheEsquerda(SoDigitos(A.CEP), 8) +
        PreencheDireita(A.UF, 2) + Brancos(233) + Sequencia(Remessa));

  if (Titulo.ValorDesconto2 > Currency(0) && Titulo.DataDesconto2 > 0)
    Remessa.AcrescentaMaiusculas("7" + PreencheEsquerda(NossoNumero, 15, U' ') + SeuNumero +
                                 DocumentoSacado + PreencheEsquerda(DocumentoAvalista, 14) +
                                 DataOuZerosSicredi(Titulo.DataDesconto2) +
                                 ValorEmCentavos(Titulo.ValorDesconto2, 13) + "000000" + Zeros(13) +
                                 Brancos(302) + Sequencia(Remessa));

  if (ComPix)
    Remessa.AcrescentaMaiusculas(
        "8" + PreencheDireita(NossoNumero, 15) + " H" + Brancos(12) + SeuNumero +
        PreencheEsquerda(const_cast<TVEZuTitulo&>(Titulo).PegaQrCodePix().TxId(), 35, U' ') +
        Brancos(319) + Sequencia(Remessa));
}

void TVEZuBancoSicredi::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.AcrescentaMaiusculas("91748" + PreencheEsquerda(Cedente().CodigoCedente, 5) +
                               Brancos(384) + Sequencia(Remessa));
}

std::string TVEZuBancoSicredi::MontaNomeArquivoRemessa() {
  const TComponenteBoleto& B = Boleto();
  const std::filesystem::path Pasta(B.DirArqRemessa);
  if (!B.NomeArqRemessa.empty()) return (Pasta / B.NomeArqRemessa).string();
  const TDateTime Hoje = B.Relogio();
  static constexpr const char* Meses[] = {"1", "2", "3", "4", "5", "6",
                                          "7", "8", "9", "O", "N", "D"};
  const int Mes = DecodeDate(Hoje).Mes;
  const std::string Base = PreencheEsquerda(Cedente().CodigoCedente, 5) + Meses[Mes - 1] +
                           FormatDateTime("dd", Hoje);
  for (const char* Extensao :
       {".crm", ".rm2", ".rm3", ".rm4", ".rm5", ".rm6", ".rm7", ".rm8", ".rm9", ".rm0"}) {
    const std::filesystem::path Caminho = Pasta / (Base + Extensao);
    if (!std::filesystem::exists(Caminho)) return Caminho.string();
  }
  throw EVEZuException("Número máximo de 10 arquivos de remessa alcançado");
}

namespace {

std::string DataLonga(TDateTime Data) { return FormatDateTime("ddmmyyyy", Data); }

std::string DataOuOitoZeros(TDateTime Data) { return Data > 0 ? DataLonga(Data) : Zeros(8); }

std::string TipoInscricao240Sicredi(TVEZuPessoaCedente Tipo) {
  return Tipo == pFisica ? "1" : Tipo == pJuridica ? "2" : "9";
}

std::string CodigoEspecie240Sicredi(const std::string& Especie) {
  static constexpr struct {
    const char* Especie;
    const char* Codigo;
  } Especies[] = {{"DMI", "03"}, {"DSI", "05"}, {"DR", "06"}, {"LC", "07"}, {"NP", "12"},
                  {"NPR", "13"}, {"NS", "16"},  {"RC", "17"}, {"ND", "19"}, {"BP", "32"}};
  for (const auto& E : Especies)
    if (Especie == E.Especie) return E.Codigo;
  return "99";
}

// Protest code and days: "1" for a protest after the due date, "8" for a
// negativation three or more days after it, "3" for neither; "9" for the
// negativation commands.
std::string ProtestoNegativacao240(const TVEZuTitulo& Titulo, const std::string& Movimento) {
  const TDateTime Vencimento = Titulo.Vencimento();
  std::string Codigo = "3", Dias = "00";
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento) {
    Codigo = "1";
    Dias = ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2);
  } else if (Titulo.DataNegativacao > Vencimento &&
             DiasEntre(Vencimento, Titulo.DataNegativacao) >= 3) {
    Codigo = "8";
    Dias = ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataNegativacao), 2);
  }
  if (Movimento == "75" || Movimento == "76") Codigo = "9";
  return Codigo + Dias;
}

size_t PosicaoNaLista(const TComponenteBoleto& Boleto, const TVEZuTitulo& Titulo) {
  const TListadeBoletos& Lista = Boleto.ListadeBoletos;
  for (size_t I = 0; I < Lista.Quantidade(); ++I)
    if (&Lista.PegaTitulo(I) == &Titulo) return I;
  return 0;
}

}  // namespace

std::string TVEZuBancoSicredi::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const std::string Inscricao = TipoInscricao240Sicredi(C.TipoInscricao);
  const std::string Documento = SoDigitos(C.CNPJCPF());
  const std::string Agencia = PreencheEsquerda(SoDigitos(C.Agencia()), 5);
  const std::string Conta = PreencheEsquerda(SoDigitos(C.Conta()), 12);
  const std::string DigitoAgenciaConta = PreencheDireita(C.DigitoVerificadorAgenciaConta, 1);
  const std::string Arquivo =
      "74800000" + Brancos(9) + Inscricao + PreencheEsquerda(Documento, 14) + Brancos(20) +
      Agencia + " " + Conta + PreencheDireita(C.ContaDigito, 1, U'0') + DigitoAgenciaConta +
      PreencheDireita(C.Nome, 30) + PreencheDireita("SICREDI", 30) + Brancos(10) + "1" +
      DataLonga(Agora) + FormatDateTime("hhnnss", Agora) + ZerosEsquerda(NumeroRemessa, 6) +
      ZerosEsquerda(LayoutVersaoArquivo, 3) + "01600" + Brancos(69);
  const std::string Lote = "74800011R01" + Brancos(2) + ZerosEsquerda(LayoutVersaoLote, 3) + " " +
                           Inscricao + PreencheEsquerda(Documento, 15) + Brancos(20) + Agencia +
                           " " + Conta + PreencheDireita(C.ContaDigito, 1) + DigitoAgenciaConta +
                           PreencheDireita(C.Nome, 30) + Brancos(80) +
                           ZerosEsquerda(NumeroRemessa, 8) + DataLonga(Agora) + Zeros(8) +
                           Brancos(33);
  return MaiusculasAscii(Arquivo + "\r\n" + Lote);
}

std::string TVEZuBancoSicredi::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  if (C.ResponEmissao == tbBancoPreEmite)
    throw EVEZuException(
        "O Sicredi não aceita na remessa CNAB 240 títulos pré-emitidos pelo banco: escolha "
        "outro responsável pela emissão no cedente.");
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& A = S.SacadoAvalista;
  const bool ComPix = !C.PIX.Chave.empty();
  QtdTitulosLote = ComPix ? 4 : 3;
  const size_t Base = PosicaoNaLista(Boleto(), Titulo) * QtdTitulosLote;
  const auto Segmento = [Base](const char* Tipo, int K) {
    return "74800013" + ZerosEsquerda(static_cast<int64_t>(Base) + K, 5) + Tipo + " ";
  };
  const std::string Movimento = PegaComandoRemessa(Titulo.Ocorrencia.Tipo, c240);
  static constexpr const char* Emissoes[] = {"22", "11", "41", "52"};

  const std::string P =
      Segmento("P", 1) + Movimento + PreencheEsquerda(SoDigitos(C.Agencia()), 5) + " " +
      PreencheEsquerda(SoDigitos(C.Conta()), 12) + PreencheDireita(C.ContaDigito, 1) + " " +
      PreencheDireita(SoDigitos(PegaNossoNumeroImpresso(Titulo)), 20, U'0') + "11" +
      PegaCodigoDocumentoCedente() + Emissoes[C.ResponEmissao] +
      PreencheDireita(Titulo.NumeroDocumento, 15) + DataLonga(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 15) + "00000" + " " +
      CodigoEspecie240Sicredi(Titulo.EspecieDoc) + (Titulo.Aceite == acSim ? "A" : "N") +
      DataLonga(Titulo.DataProcessamento) + PreencheDireita(PegaCodigoMora(Titulo), 1) +
      DataOuOitoZeros(Titulo.DataMoraJuros) + FormataValorMoraJuros(Titulo, 15) +
      PegaCodigoTipoDesconto(Titulo.TipoDesconto) + FormataDataDesconto(Titulo, "ddmmyyyy") +
      ValorEmCentavos(Titulo.ValorDesconto, 15) + ValorEmCentavos(Titulo.ValorIOF, 15) +
      ValorEmCentavos(Titulo.ValorAbatimento, 15) + PreencheDireita(Titulo.SeuNumero, 25) +
      ProtestoNegativacao240(Titulo, Movimento) + "1" + "000" + "09" + Zeros(10) + " ";

  const std::string Cep = PreencheEsquerda(SoDigitos(S.CEP), 8);
  std::string Endereco = S.Logradouro;
  if (!S.Numero.empty()) Endereco += ", " + S.Numero;
  const std::string Q =
      "74800013" + ZerosEsquerda(static_cast<int64_t>(Base) + 2, 5) + "Q " + Movimento +
      (S.Pessoa == pFisica ? "1" : S.Pessoa == pJuridica ? "2" : "9") +
      PreencheEsquerda(SoDigitos(S.CNPJCPF), 15) + SemAcentos(S.NomeSacado, 40) +
      PreencheDireita(Utf8::Apara(Endereco), 40) + SemAcentos(S.Bairro, 15) + Cep.substr(0, 5) +
      Cep.substr(5, 3) + SemAcentos(S.Cidade, 15) + PreencheEsquerda(S.UF, 2, U' ') +
      (A.Pessoa == pFisica ? "1" : A.Pessoa == pJuridica ? "2" : "0") +
      PreencheEsquerda(SoDigitos(A.CNPJCPF), 15) + SemAcentos(A.NomeAvalista, 40) + "000" +
      Brancos(28);

  const auto Desconto = [this](TVEZuTipoDesconto Tipo, TDateTime Data, Currency Valor) {
    return PegaCodigoTipoDesconto(Tipo) + (Valor != Currency(0) ? DataOuOitoZeros(Data) : Zeros(8)) +
           ValorEmCentavos(Valor, 15);
  };
  const std::string R =
      Segmento("R", 3) + Movimento +
      Desconto(Titulo.TipoDesconto2, Titulo.DataDesconto2, Titulo.ValorDesconto2) +
      Desconto(Titulo.TipoDesconto3, Titulo.DataDesconto3, Titulo.ValorDesconto3) + "2" +
      DataOuOitoZeros(Titulo.DataMulta) +
      (Titulo.PercentualMulta > 0
           ? ZerosEsquerda(static_cast<int64_t>(std::llround(Titulo.PercentualMulta * 100)), 15)
           : Zeros(15)) +
      Brancos(110) + Zeros(29) + Brancos(2) + "0" + Brancos(9);

  std::string Texto = P + "\r\n" + Q + "\r\n" + R;
  if (!ComPix) return MaiusculasAscii(Texto);
  return Texto + "\r\n" + Segmento("Y", 4) + "0104" + Brancos(62) +
         PreencheDireita(C.PIX.Chave, 77) +
         PreencheDireita(const_cast<TVEZuTitulo&>(Titulo).PegaQrCodePix().TxId(), 35) +
         Brancos(47);
}

std::string TVEZuBancoSicredi::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const int64_t Titulos = static_cast<int64_t>(Remessa.size()) - 1;
  return "74800015" + Brancos(9) + ZerosEsquerda(Titulos * QtdTitulosLote + 2, 6) + Zeros(92) +
         Brancos(125) + "\r\n" + "74899999" + Brancos(9) + "000001" +
         ZerosEsquerda(Titulos * QtdTitulosLote + 4, 6) + "000000" + Brancos(205);
}
