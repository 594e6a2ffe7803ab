#include <algorithm>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/ABCBrasil.h"
#include "boleto/banks/C6.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
} ComandosABCBrasil400[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaSustarProtesto, "18"},
    {toRemessaNaoProtestar, "10"},
    {toRemessaAlterarValorTitulo, "47"},
};

std::string CodigoComandoABCBrasil400(TVEZuTipoOcorrencia Tipo) {
  for (const auto& Comando : ComandosABCBrasil400)
    if (Comando.Tipo == Tipo) return Comando.Codigo;
  return "01";
}

constexpr struct {
  const char* Especie;
  const char* Codigo;
} EspeciesABCBrasil400[] = {
    {"DM", "01"}, {"NP", "02"}, {"CHQ", "03"}, {"LC", "04"},  {"RC", "05"},
    {"AS", "08"}, {"DS", "12"}, {"CC", "31"},  {"OUT", "99"},
};

// Another species of two characters is written as it is; a longer or
// shorter one would shift the record.
std::string CodigoEspecieABCBrasil400(const std::string& EspecieDoc) {
  for (const auto& E : EspeciesABCBrasil400)
    if (EspecieDoc == E.Especie) return E.Codigo;
  if (Utf8::Tamanho(EspecieDoc) != 2)
    throw EVEZuException("Espécie de documento \"" + EspecieDoc +
                         "\" não aceita pelo Banco ABC Brasil.");
  return EspecieDoc;
}

std::string CodigoCarteiraABCBrasil400(const std::string& Carteira) {
  switch (NumeroOuZero(Carteira)) {
    case 4:
    case 110: return "4";
    case 6:
    case 121: return "6";
    default: return "0";
  }
}

std::string InscricaoAvalista(const TVEZuSacadoAvalista& Avalista) {
  return Avalista.Pessoa == pFisica ? "03" : "04";
}

// The invoice block of 80 characters; empty without an invoice.
std::string BlocoNotaABCBrasil400(const TVEZuDadosNFe* Nota) {
  if (!Nota) return Brancos(15) + Zeros(65);
  return Alfa(Nota->NumNFe, 15) + ValorEmCentavos(Nota->ValorNFe, 13) +
         FormatDateTime("ddmmyyyy", Nota->EmissaoNFe) + PreencheEsquerda(Nota->ChaveNFe, 44);
}

const std::vector<std::string>& MensagemEscolhida(const TVEZuTitulo& Titulo) {
  for (const std::string& Linha : Titulo.MensagemComplementar)
    if (!Linha.empty()) return Titulo.MensagemComplementar;
  return Titulo.Mensagem;
}

}  // namespace

void TVEZuBancoABCBrasil::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  ValorTotalTitulos = Currency(0);
  const TVEZuCedente& C = Cedente();
  Remessa.AcrescentaMaiusculas("01REMESSA01" + Alfa("COBRANCA", 15) +
                               Alfa(C.CodigoTransmissao, 20) + Alfa(C.Nome, 30) +
                               ZerosEsquerda(Numero, 3) + Alfa(Nome, 15) +
                               Data6(Boleto().Relogio()) + Brancos(294) + "000001");
}

void TVEZuBancoABCBrasil::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 TVEZuRemessa Remessa) {
  const std::string Especie = CodigoEspecieABCBrasil400(Titulo.EspecieDoc);
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = S.SacadoAvalista;
  const bool ComAvalista = !Avalista.CNPJCPF.empty();

  // A fixed fine is an amount in cents; a percent has four decimals.
  const std::string CodigoMulta =
      Titulo.MultaValorFixo ? "1" : Titulo.PercentualMulta > 0 ? "2" : "0";
  const int64_t FiguraMulta =
      CodigoMulta == "0"
          ? 0
          : InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta),
                               CodigoMulta == "1" ? 2 : 4);
  int64_t DiasProtesto = Titulo.DiasDeProtesto;
  if (DiasProtesto == 0 && Titulo.DataProtesto > 0)
    DiasProtesto = DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto);

  const std::string Inscricao =
      ComAvalista ? InscricaoAvalista(Avalista) : C.TipoInscricao == pFisica ? "01" : "02";
  const std::string Registro =
      "1" + Inscricao +
      PreencheEsquerda(SoDigitos(ComAvalista ? Avalista.CNPJCPF : C.CNPJCPF()), 14) +
      Alfa(C.CodigoTransmissao, 20) + Alfa(Titulo.SeuNumero, 25) +
      PreencheEsquerda(Titulo.NossoNumero(), 10) + CalculaDigitoNossoNumero(Titulo) + Brancos(16) +
      CodigoMulta + ZerosEsquerda(FiguraMulta, 13) + (FiguraMulta > 0 ? "01" : "00") + Brancos(2) +
      CodigoCarteiraABCBrasil400(Titulo.Carteira()) +
      CodigoComandoABCBrasil400(Titulo.Ocorrencia.Tipo) + Alfa(Titulo.NumeroDocumento, 10) +
      Data6(Titulo.Vencimento()) + ValorEmCentavos(Titulo.ValorDocumento(), 13) +
      ZerosEsquerda(Numero, 3) + "0000" + "0" + Especie + (Titulo.Aceite == acSim ? "A" : "N") +
      Data6(Titulo.DataDocumento) + (DiasProtesto > 0 ? "00" : "10") + "00" +
      ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      (Titulo.DataDesconto > 0 ? Data6(Titulo.DataDesconto) : "000000") +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + ValorEmCentavos(Titulo.ValorIOF, 13) +
      ValorEmCentavos(Titulo.ValorAbatimento, 13) + (S.Pessoa == pFisica ? "01" : "02") +
      PreencheEsquerda(SoDigitos(S.CNPJCPF), 14) + SemAcentos(S.NomeSacado, 30) + Brancos(10) +
      Alfa(RetiraAcentos(S.Logradouro) + " " + S.Numero + " " + S.Complemento, 40) +
      SemAcentos(S.Bairro, 12) + PreencheEsquerda(SoDigitos(S.CEP), 8) + SemAcentos(S.Cidade, 15) +
      SemAcentos(S.UF, 2) + PreencheEsquerda(Utf8::Copia(Avalista.NomeAvalista, 0, 30), 30, U' ') +
      Brancos(10) + (DiasProtesto > 0 ? ZerosEsquerda(DiasProtesto, 2) : "00") + "0" +
      Sequencia(Remessa);
  Remessa.AcrescentaMaiusculas(Registro);
  ValorTotalTitulos += Titulo.ValorDocumento();

  if (ComAvalista) MontaRegistroTipo5(Titulo, Remessa);
  MontaRegistroTipo2(Titulo, Remessa);
  MontaRegistroTipo4(Titulo, Remessa);
}

void TVEZuBancoABCBrasil::MontaRegistroTipo5(const TVEZuTitulo& Titulo,
                                             TVEZuRemessa Remessa) {
  const TVEZuSacadoAvalista& A = Titulo.Sacado.SacadoAvalista;
  if (A.CNPJCPF.empty()) return;
  Remessa.AcrescentaMaiusculas(
      "5" + Brancos(120) + InscricaoAvalista(A) + PreencheEsquerda(SoDigitos(A.CNPJCPF), 14) +
      Alfa(RetiraAcentos(A.Logradouro) + " " + A.Numero + " " + A.Complemento, 40) +
      SemAcentos(A.Bairro, 12) + PreencheEsquerda(SoDigitos(A.CEP), 8) + SemAcentos(A.Cidade, 15) +
      SemAcentos(A.UF, 2) + Brancos(180) + Sequencia(Remessa));
}

void TVEZuBancoABCBrasil::MontaRegistroTipo2(const TVEZuTitulo& Titulo,
                                             TVEZuRemessa Remessa) {
  const std::vector<std::string>& Mensagem = MensagemEscolhida(Titulo);
  if (std::all_of(Mensagem.begin(), Mensagem.end(),
                  [](const std::string& Linha) { return Linha.empty(); }))
    return;
  std::string Linhas;
  for (size_t I = 0; I < 5; ++I)
    Linhas += SemAcentos(I < Mensagem.size() ? Mensagem[I] : std::string(), 69);
  Remessa.AcrescentaMaiusculas("20" + Linhas + Brancos(47) + Sequencia(Remessa));
}

void TVEZuBancoABCBrasil::MontaRegistroTipo4(const TVEZuTitulo& Titulo,
                                             TVEZuRemessa Remessa) {
  const TVEZuListadeNFes& Notas = Titulo.ListaDadosNFe;
  for (size_t Inicio = 0; Inicio < Notas.size(); Inicio += 3) {
    std::string Registro = "4";
    for (size_t I = Inicio; I < Inicio + 3; ++I)
      Registro += BlocoNotaABCBrasil400(I < Notas.size() ? &Notas[I] : nullptr);
    Remessa.push_back(Registro + Brancos(153) + Sequencia(Remessa));
  }
}

void TVEZuBancoABCBrasil::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  const std::string Ultima = Remessa.empty() ? std::string() : Remessa.back();
  const std::string Final =
      Utf8::Tamanho(Ultima) < 6 ? std::string() : Utf8::Copia(Ultima, Utf8::Tamanho(Ultima) - 6);
  if (Final.size() != 6 || SoDigitos(Final) != Final)
    throw EVEZuException(
        "A última linha da remessa não termina com o seu número de sequência de seis dígitos.");
  Remessa.AcrescentaMaiusculas("9" + ZerosEsquerda(NumeroOuZero(Final) + 1, 6) +
                               ZerosEsquerda(InteiroArredondado(ValorTotalTitulos, 2), 13) +
                               Zeros(374) + Sequencia(Remessa));
}

void TVEZuBancoABCBrasil::LeRetorno400(const std::vector<std::string>& Linhas) {
  LeRetorno400FormaC6(*this, Boleto(), Linhas,
                      {.DataArquivo = 95,
                       .DataArquivoSempre = true,
                       .Carteira = 83,
                       .TamanhoCarteira = 3,
                       .ValorIOF = 215,
                       .ValorOutrosCreditos = 0,
                       .DataCredito = 386,
                       .TiposComMotivos = {toRetornoInstrucaoRejeitada, toRetornoRegistroRecusado}});
}
