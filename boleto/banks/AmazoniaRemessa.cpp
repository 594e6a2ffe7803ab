// Banco da Amazônia CNAB 240 remittance and its file name.
#include <cmath>
#include <filesystem>
#include <system_error>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Amazonia.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

// The first character, "0" when empty.
std::string PrimeiroOuZeroAmazonia(const std::string& Texto) {
  return PreencheDireita(Texto, 1, U'0');
}

std::string CodigoComando240(TVEZuTipoOcorrencia Tipo) {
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
    case toRemessaAlterarNomeEnderecoSacado: return "12";
    default: return "01";
  }
}

std::string CodigoEspecieAmazonia(const std::string& EspecieDoc) {
  if (EspecieDoc == "DM") return "02";
  if (EspecieDoc == "RC") return "17";
  if (EspecieDoc == "NP") return "12";
  if (EspecieDoc == "NS") return "16";
  if (EspecieDoc == "ND") return "19";
  if (EspecieDoc == "DS") return "04";
  return EspecieDoc;
}

std::string CodigoEmissor(TVEZuResponEmissao Respon) {
  switch (Respon) {
    case tbCliEmite: return "22";
    case tbBancoEmite: return "11";
    case tbBancoReemite: return "41";
    case tbBancoNaoReemite: return "52";
    default:
      throw EVEZuException(
          "Banco da Amazônia: emissão pré-emitida pelo banco (tbBancoPreEmite) não tem código no "
          "CNAB 240.");
  }
}

bool CarteiraDoBanco(int64_t Carteira) {
  return Carteira == 11 || Carteira == 12 || Carteira == 15 || Carteira == 17 || Carteira == 31 ||
         Carteira == 51;
}

std::string SemAcentosAmazonia(const std::string& Texto) { return RetiraAcentos(Texto); }

}  // namespace

std::string TVEZuBancoAmazonia::MontaNomeArquivoRemessa() {
  const TComponenteBoleto& B = Boleto();
  if (!B.NomeArqRemessa.empty()) return TVEZuBancoClass::MontaNomeArquivoRemessa();
  const std::string Inicio = "VAN_AMZ" + FormatDateTime("yyyymmdd", B.Relogio()) +
                             PreencheEsquerda(Cedente().CodigoCedente, 10) +
                             (B.LayoutRemessa == c240 ? "_CNAB240REM" : "_CNAB400REM");
  const std::filesystem::path Pasta(B.DirArqRemessa);
  for (int Contador = 1; Contador <= 999; ++Contador) {
    const std::filesystem::path Caminho = Pasta / (Inicio + "." + ZerosEsquerda(Contador, 3));
    std::error_code Erro;
    if (!std::filesystem::exists(Caminho, Erro)) return Caminho.string();
  }
  throw EVEZuException("Os arquivos de remessa " + Inicio + ".001 a .999 já existem na pasta " +
                       B.DirArqRemessa + ".");
}

std::string TVEZuBancoAmazonia::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  const TComponenteBoleto& B = Boleto();
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = B.Relogio();
  const std::string Tipo = C.TipoInscricao == pFisica ? "1" : "2";
  const std::string Arquivo =
      "003" + std::string("0000") + "0" + Brancos(9) + Tipo +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + PreencheDireita(SoDigitos(C.Convenio), 20) +
      PreencheEsquerda(SoDigitos(C.Agencia()), 5) + PrimeiroOuZeroAmazonia(C.AgenciaDigito) +
      PreencheEsquerda(C.Conta(), 12) + PrimeiroOuZeroAmazonia(C.ContaDigito) + " " +
      PreencheDireita(SemAcentosAmazonia(C.Nome), 30) + PreencheDireita("BANCO DA AMAZONIA", 30) +
      Brancos(10) + "1" + Data8(Agora) + FormatDateTime("hhnnss", Agora) +
      ZerosEsquerda(NumeroRemessa, 6) + "090" + "00000" + Brancos(20) +
      PreencheDireita(B.Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO", 20) + Brancos(29);
  const std::string Lote =
      "003" + std::string("0001") + "1" + "R" + "01" + Brancos(2) + "047" + " " + Tipo +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 15) + PreencheDireita(SoDigitos(C.Convenio), 20) +
      PreencheEsquerda(SoDigitos(C.Agencia()), 5) + PrimeiroOuZeroAmazonia(C.AgenciaDigito) +
      PreencheEsquerda(C.Conta(), 12) + PrimeiroOuZeroAmazonia(C.ContaDigito) + " " +
      PreencheDireita(SemAcentosAmazonia(C.Nome), 30) + Brancos(80) +
      ZerosEsquerda(NumeroRemessa, 8) + Data8(Agora) + "00000000" + Brancos(33);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoAmazonia::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TComponenteBoleto& B = Boleto();
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Emissor = CodigoEmissor(C.ResponEmissao);
  int64_t Indice = 0;
  while (Indice < static_cast<int64_t>(B.ListadeBoletos.Quantidade()) &&
         &B.ListadeBoletos.PegaTitulo(static_cast<size_t>(Indice)) != &Titulo)
    ++Indice;
  const std::string Comando = CodigoComando240(Titulo.Ocorrencia.Tipo);

  std::string NossoNumero;
  const bool SemNossoNumero = Titulo.NossoNumero().find_first_not_of('0') == std::string::npos;
  if (CarteiraDoBanco(NumeroOuZero(Titulo.Carteira())) && C.ResponEmissao != tbCliEmite &&
      SemNossoNumero) {
    NossoNumero = "0 ";
  } else {
    const std::string Formatado = FormataNossoNumeroAmazonia(Titulo);
    const size_t Inicio = Formatado.find_first_not_of('0');
    NossoNumero = Inicio == std::string::npos
                      ? Formatado.substr(Formatado.empty() ? 0 : Formatado.size() - 1)
                      : Formatado.substr(Inicio);
    const int Tamanho =
        CalculaTamanhoMaximoNossoNumero(Titulo.Carteira(), Titulo.NossoNumero(), C.Convenio);
    if (Tamanho != 20 && Utf8::Tamanho(C.Convenio) != 7)
      NossoNumero += CalculaDigitoNossoNumero(Titulo);
  }

  const TDateTime Vencimento = Titulo.Vencimento();
  std::string CodigoProtesto = "3", DiasProtesto = "00";
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento) {
    const int Dias = DiasEntre(Vencimento, Titulo.DataProtesto);
    CodigoProtesto = Dias > 5 ? "1" : "2";
    DiasProtesto = ZerosEsquerda(Dias, 2);
  }
  const bool BaixaDepois = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento;
  std::string CodigoBaixa;
  if (Comando == "31" && BaixaDepois)
    CodigoBaixa = "3";
  else if (Titulo.DataProtesto <= 0 || Titulo.DataProtesto <= Vencimento || BaixaDepois)
    CodigoBaixa = "1";
  else
    CodigoBaixa = "2";
  const std::string DiasBaixa =
      BaixaDepois ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataBaixa), 3) : "000";

  const std::string Conta = PreencheEsquerda(C.Agencia(), 5) +
                            PrimeiroOuZeroAmazonia(C.AgenciaDigito) +
                            PreencheEsquerda(C.Conta(), 12) + PrimeiroOuZeroAmazonia(C.ContaDigito);
  const auto Inicio = [&](int64_t Segmento, const char* Nome) {
    return "003" + std::string("0001") + "3" + ZerosEsquerda(3 * Indice + Segmento, 5) + Nome +
           " " + Comando;
  };
  const bool ComJuros = Titulo.ValorMoraJuros > Currency();
  const bool ComDesconto = Titulo.ValorDesconto > Currency();
  const std::string P =
      Inicio(1, "P") + Conta + " " + PreencheDireita(NossoNumero, 20) +
      PreencheDireita(std::to_string(NumeroOuZero(Titulo.Carteira())), 1) + "1" +
      std::to_string(C.TipoDocumento == 0 ? 1 : C.TipoDocumento % 10) + Emissor +
      PreencheDireita(Titulo.NumeroDocumento, 15) + Data8(Vencimento) +
      ValorEmCentavos(Titulo.ValorDocumento(), 15) + PreencheEsquerda(C.Agencia(), 5) +
      PrimeiroOuZeroAmazonia(C.AgenciaDigito) +
      PreencheDireita(CodigoEspecieAmazonia(Titulo.EspecieDoc), 2) +
      (Titulo.Aceite == acSim ? "A" : "N") + Data8(Titulo.DataProcessamento) +
      (ComJuros ? "1" : "3") +
      (ComJuros && Titulo.DataMoraJuros > 0 ? Data8(Titulo.DataMoraJuros) : "00000000") +
      (ComJuros ? ValorEmCentavos(Titulo.ValorMoraJuros, 15) : Zeros(15)) +
      (ComDesconto ? (Titulo.DataDesconto > 0 ? "1" : "3") : "0") +
      (ComDesconto && Titulo.DataDesconto > 0 ? Data8(Titulo.DataDesconto) : "00000000") +
      (ComDesconto ? ValorEmCentavos(Titulo.ValorDesconto, 15) : Zeros(15)) +
      ValorEmCentavos(Titulo.ValorIOF, 15) + ValorEmCentavos(Titulo.ValorAbatimento, 15) +
      PreencheDireita(Titulo.SeuNumero, 25) + CodigoProtesto + DiasProtesto + CodigoBaixa +
      DiasBaixa + "09" + Zeros(10) + " ";
  const std::string Q = Inicio(2, "Q") + (Sacado.Pessoa == pJuridica ? "2" : "1") +
                        PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 15) +
                        PreencheDireita(SemAcentosAmazonia(Sacado.NomeSacado), 40) +
                        PreencheDireita(SemAcentosAmazonia(Sacado.Logradouro + " " + Sacado.Numero +
                                                           " " + Sacado.Complemento),
                                        40) +
                        PreencheDireita(SemAcentosAmazonia(Sacado.Bairro), 15) +
                        PreencheEsquerda(SoDigitos(Sacado.CEP), 8) +
                        PreencheDireita(SemAcentosAmazonia(Sacado.Cidade), 15) +
                        PreencheDireita(SemAcentosAmazonia(Sacado.UF), 2) + "0" + Zeros(15) +
                        Brancos(40) + "000" + Brancos(20) + Brancos(8);
  const bool ComMulta = Titulo.PercentualMulta > 0;
  const TDateTime DataMulta = Titulo.DataMulta > 0 ? Titulo.DataMulta : Titulo.DataMoraJuros;
  const std::string R =
      Inicio(3, "R") + "0" + "00000000" + Zeros(15) + "0" + "00000000" + Zeros(15) +
      (ComMulta ? "2" : "0") + (ComMulta && DataMulta > 0 ? Data8(DataMulta) : "00000000") +
      (ComMulta ? ZerosEsquerda(std::llround(Titulo.PercentualMulta * 100), 15) : Zeros(15)) +
      Brancos(10) + Brancos(40) + Brancos(40) + Brancos(20) + "00000000" + "000" + "00000" + "0" +
      Zeros(12) + "0" + "0" + "0" + Brancos(9);
  return P + "\r\n" + Q + "\r\n" + R;
}

std::string TVEZuBancoAmazonia::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const int64_t Titulos = static_cast<int64_t>(Remessa.size()) - 1;
  const std::string Lote = "003" + std::string("0001") + "5" + Brancos(9) +
                           ZerosEsquerda(3 * Titulos + 2, 6) + "000000" + Zeros(17) + "000000" +
                           Zeros(17) + "000000" + Zeros(17) + "000000" + Zeros(17) + Brancos(8) +
                           Brancos(117);
  const std::string Arquivo = "003" + std::string("9999") + "9" + Brancos(9) + "000001" +
                              ZerosEsquerda(3 * Titulos + 4, 6) +
                              (TamanhoMaximoNossoNum == 20 ? "000003" : Brancos(6)) + Brancos(205);
  return Lote + "\r\n" + Arquivo;
}
