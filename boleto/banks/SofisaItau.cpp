// Sofisa-Itaú: titles of bank 637 collected through Itaú, with Sofisa's own
// CNAB 400 header and detail and its return codes on Itaú's reader.
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Itau.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
} ComandosSofisaItau[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaNaoProtestar, "10"},
};

std::string CodigoComandoSofisaItau(TVEZuTipoOcorrencia Tipo) {
  for (const auto& Comando : ComandosSofisaItau)
    if (Comando.Tipo == Tipo) return Comando.Codigo;
  return "01";
}

constexpr struct {
  const char* Especie;
  const char* Codigo;
} EspeciesSofisaItau[] = {
    {"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"},
    {"RC", "05"}, {"AP", "08"}, {"DS", "12"}, {"99", "99"},
};

// Another kind is written as the title holds it.
std::string CodigoEspecieSofisaItau(const std::string& EspecieDoc) {
  const std::string Especie = Utf8::Apara(EspecieDoc);
  for (const auto& E : EspeciesSofisaItau)
    if (Especie == E.Especie) return E.Codigo;
  return EspecieDoc;
}

}  // namespace

std::string TVEZuBancoSofisaItau::EscreveCabecalhoRemessa240(int) {
  throw EVEZuException("Não permitido para o layout deste banco.");
}

void TVEZuBancoSofisaItau::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(Utf8::Maiusculas("01REMESSA01" + Alfa("COBRANCA", 15) +
                                     Alfa(C.CodigoTransmissao, 20) + Alfa(C.Nome, 30) + "637" +
                                     Alfa("BANCO SOFISA SA", 15) + Data6(Boleto().Relogio()) +
                                     Brancos(294) + ZerosEsquerda(1, 6)));
}

void TVEZuBancoSofisaItau::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                  TVEZuRemessa Remessa) {
  if (NumeroOuZero(Titulo.Carteira()) != 109)
    throw EVEZuException(
        "Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4).");
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TDateTime Vencimento = Titulo.Vencimento();

  const bool Protesto = Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento;
  if (Protesto && Instrucao(Titulo.Instrucao1) != "06" && Instrucao(Titulo.Instrucao2) != "06") {
    TVEZuTitulo& Alterado = TituloDoComponente(Titulo);
    (Utf8::Apara(Titulo.Instrucao1).empty() ? Alterado.Instrucao1 : Alterado.Instrucao2) = "06";
  }
  // An amount in cents, a percent with four decimals.
  const std::string ValorMulta = ZerosEsquerda(
      InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), Titulo.MultaValorFixo ? 2 : 4),
      13);
  const std::string& NossoNumero = Titulo.NossoNumero();
  const size_t TamanhoNosso = Utf8::Tamanho(NossoNumero);
  const std::string ChaveNFe =
      Titulo.ListaDadosNFe.empty() ? std::string() : Titulo.ListaDadosNFe.front().ChaveNFe;
  const size_t Quantidade = Remessa.size();

  const std::string Registro =
      "1" + std::string(C.TipoInscricao == pJuridica ? "02" : "01") +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + Alfa(Utf8::Apara(C.CodigoTransmissao), 20) +
      Alfa(Titulo.SeuNumero, 25) + Zeros(11) +
      PreencheEsquerda(
          TamanhoNosso > 13 ? Utf8::Copia(NossoNumero, TamanhoNosso - 13) : NossoNumero, 13) +
      Brancos(3) + (Titulo.PercentualMulta > 0 ? "2" : "0") + ValorMulta +
      DiasAposVencimento(Vencimento, Titulo.DataMulta) + Brancos(2) + "4" +
      CodigoComandoSofisaItau(Titulo.Ocorrencia.Tipo) + Alfa(Titulo.NumeroDocumento, 10) +
      Data6(Vencimento) + ValorEmCentavos(Titulo.ValorDocumento(), 13) + "341" + "00000" +
      PreencheEsquerda(CodigoEspecieSofisaItau(Titulo.EspecieDoc), 2, U' ') + "N" +
      Data6(Titulo.DataDocumento) + Instrucao(Titulo.Instrucao1) + Instrucao(Titulo.Instrucao2) +
      ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      (Titulo.DataDesconto < EncodeDate(2000, 1, 1) ? Zeros(6) : Data6(Titulo.DataDesconto)) +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + ValorEmCentavos(Titulo.ValorIOF, 13) +
      ValorEmCentavos(Titulo.ValorAbatimento, 13) + CodigoTipoPessoa(Sacado.Pessoa, "99") +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + Alfa(Sacado.NomeSacado, 40) +
      Alfa(Sacado.Logradouro + " " + Sacado.Numero, 40) + Alfa(Sacado.Bairro, 12) +
      Alfa(SoDigitos(Sacado.CEP), 8) + Alfa(Sacado.Cidade, 15) + Alfa(Sacado.UF, 2) +
      Alfa(Sacado.NomeSacado, 30) + Brancos(10) +
      (Protesto ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2) : "00") + "0" +
      ZerosEsquerda(static_cast<int64_t>(Quantidade) + 1, 6) +
      // The NF-e key always fills its 44 positions.
      PreencheEsquerda(ChaveNFe, 44);
  Remessa.push_back(Utf8::Maiusculas(Registro));

  const std::vector<std::string>& Mensagem = Titulo.Mensagem;
  if (Mensagem.empty()) return;
  std::string Linhas;
  for (size_t Indice = 0; Indice < 5; ++Indice)
    Linhas += Alfa(Indice < Mensagem.size() ? Mensagem[Indice] : std::string(), 69);
  Remessa.push_back(Utf8::Maiusculas("20" + Linhas + Brancos(47) +
                                     ZerosEsquerda(static_cast<int64_t>(Quantidade) + 2, 6)));
}

void TVEZuBancoSofisaItau::LeRetorno400(const std::vector<std::string>& Linhas) {
  // The reading runs under the correspondent's number, whatever happens.
  struct TRestauraNumero {
    int& Numero;
    int Antes;
    ~TRestauraNumero() { Numero = Antes; }
  } Restaura{Numero, Numero};
  Numero = NumeroCorrespondente;
  ConfereBancoRetorno(CampoDaLinha(Linhas.empty() ? std::string() : Linhas[0], 77, 3));
  Cedente().CodigoCedente = CampoAparado(Linhas.size() > 1 ? Linhas[1] : std::string(), 18, 20);
  TVEZuBancoItau::LeRetorno400(Linhas);
}
