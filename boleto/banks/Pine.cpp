#include "boleto/banks/Pine.h"

#include <cmath>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Bradesco.h"
#include "platform/base/Texto.h"

constinit const LayoutBanco LayoutPine{
    .Numero = 643,
    .Digito = 2,
    .Nome = "Pine",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 3,
    .TamanhoConta = 6,
    .TamanhoMaximoNossoNum = 10,
    .Cria = CriaLayout<TVEZuBancoPine>,
};

constinit const LayoutBanco LayoutPineBradesco{
    .Numero = 237,
    .Digito = 2,
    .Nome = "Bradesco",
    .NumeroCorrespondente = 643,
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 2,
    .TamanhoConta = 6,
    .TamanhoMaximoNossoNum = 11,
    .ModuloMultiplicadorFinal = 7,
    .Cria = CriaLayout<TVEZuBancoPineBradesco>,
};

TVEZuBancoPine::TVEZuBancoPine(TVEZuBanco& Banco, const LayoutBanco& Layout)
    : TVEZuBancoClass(Banco, Layout) {}

std::string TVEZuBancoPine::PegaLocalPagamento() {
  if (CorrespondenteBradesco)
    return "Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso";
  return "Canais eletrônicos, agências ou correspondentes bancários de todo o "
         "BRASIL";
}

std::string TVEZuBancoPine::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.Formula = fcModulo10;
  VEZuCalcDigito.PesoInicial = 1;
  VEZuCalcDigito.PesoFinal = 2;
  VEZuCalcDigito.PesoAtual = 2;
  VEZuCalcDigito.Numero = Cedente().Agencia() + Titulo.Carteira() + Titulo.NossoNumero();
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoPine::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  const std::string& Operacao = Cedente().Operacao;
  const size_t Tamanho = Utf8::Tamanho(Operacao);
  return PreencheEsquerda(SoDigitos(Cedente().Agencia()), TamanhoAgencia) + Titulo.Carteira() +
         PreencheEsquerda(Tamanho > 7 ? Utf8::Copia(Operacao, Tamanho - 7) : Operacao, 7) +
         Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoPine::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoPine::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  return Cedente().Agencia() + "/" + Cedente().CodigoCedente;
}

TVEZuBancoPineBradesco::TVEZuBancoPineBradesco(TVEZuBanco& Banco, const LayoutBanco& Layout)
    : TVEZuBancoPine(Banco, Layout) {
  CorrespondenteBradesco = true;
}

std::string TVEZuBancoPineBradesco::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return TVEZuBancoClass::CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoPineBradesco::PegaDigitoNossoNumero() {
  return DigitoModulo11ComP(VEZuCalcDigito.Resto);
}

std::string TVEZuBancoPineBradesco::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  return CampoLivreBradesco(*this, Titulo, Titulo.NossoNumero());
}

std::string TVEZuBancoPineBradesco::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + "/" + Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoPineBradesco::PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) {
  return TVEZuBancoClass::PegaAgenciaContaImpressa(Titulo);
}

std::string TVEZuBancoPineBradesco::MontaNossoNumeroRemessa400(const TVEZuTitulo& Titulo) {
  if (Cedente().ResponEmissao != tbCliEmite) return Zeros(24) + Brancos(3);
  return Zeros(11) + PreencheEsquerda(Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo), 13) +
         Brancos(3);
}

std::string TVEZuBancoPineBradesco::PegaCodigoEmissaoRemessa(const TVEZuTitulo&) {
  return Cedente().ResponEmissao != tbCliEmite ? "7" : "4";
}

namespace {

std::string EnderecoPine(const std::string& Logradouro, const std::string& Numero,
                         const std::string& Complemento) {
  return Logradouro + " " + Numero + " " + Complemento;
}

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
} ComandosPine[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaSustarProtesto, "18"},
    {toRemessaNaoProtestar, "10"},
    {toRemessaAlterarValorTitulo, "47"},
};

constexpr struct {
  const char *Especie, *Codigo;
} EspeciesPine[] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RE", "05"},
                    {"AS", "08"}, {"DS", "12"}, {"CD", "31"}, {"OU", "99"}};

}  // namespace

std::string TVEZuBancoPine::MontaNossoNumeroRemessa400(const TVEZuTitulo& Titulo) {
  if (Cedente().ResponEmissao != tbCliEmite) return Zeros(11) + Brancos(16);
  return Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo) + Brancos(16);
}

std::string TVEZuBancoPine::PegaCodigoEmissaoRemessa(const TVEZuTitulo&) {
  return Cedente().ResponEmissao != tbCliEmite ? "1" : "D";
}

std::string TVEZuBancoPine::PegaCodigoOcorrenciaRemessa(TVEZuTipoOcorrencia Tipo) {
  for (const auto& Comando : ComandosPine)
    if (Comando.Tipo == Tipo) return Comando.Codigo;
  return "01";
}

std::string TVEZuBancoPine::PegaCodigoEspecieRemessa(const std::string& Especie) {
  const std::string Aparada = Utf8::Apara(Especie);
  for (const auto& E : EspeciesPine)
    if (Aparada == E.Especie) return E.Codigo;
  return Aparada;
}

std::string TVEZuBancoPine::MontaMensagemOuAvalista(const TVEZuTitulo& Titulo, bool UsaMensagem) {
  if (!UsaMensagem) return PreencheDireita(Titulo.Sacado.SacadoAvalista.NomeAvalista, 40);
  return PreencheDireita(Titulo.Mensagem.empty() ? std::string() : Titulo.Mensagem[0], 40);
}

std::string TVEZuBancoPine::MontaRegistroMensagem(const TVEZuTitulo& Titulo, bool UsaMensagem) {
  std::string Linhas;
  for (size_t I = UsaMensagem ? 1 : 0; I < Titulo.Mensagem.size() && I < 5; ++I)
    Linhas += PreencheDireita(Titulo.Mensagem[I], 69);
  if (Linhas.empty()) return {};
  return "20" + PreencheDireita(Linhas, 345) + Brancos(47);
}

std::string TVEZuBancoPine::MontaRegistroAvalista(const TVEZuTitulo& Titulo) {
  const TVEZuSacadoAvalista& A = Titulo.Sacado.SacadoAvalista;
  return "5" + Brancos(120) + (A.Pessoa != pFisica ? "02" : "01") +
         PreencheEsquerda(SoDigitos(A.CNPJCPF), 14) +
         PreencheDireita(EnderecoPine(A.Logradouro, A.Numero, A.Complemento), 40) +
         PreencheDireita(A.Bairro, 12) + PreencheEsquerda(SoDigitos(A.CEP), 8) +
         PreencheDireita(A.Cidade, 15) + PreencheDireita(A.UF, 2) + Brancos(180);
}

void TVEZuBancoPine::MontaRegistrosNFe(const TVEZuTitulo& Titulo,
                                       TVEZuRemessa Remessa) {
  const TVEZuListadeNFes& Notas = Titulo.ListaDadosNFe;
  for (size_t Inicio = 0; Inicio < Notas.size(); Inicio += 3) {
    std::string Registro = "4";
    for (size_t I = Inicio; I < Inicio + 3; ++I) {
      if (I >= Notas.size()) {
        Registro += Brancos(15) + Zeros(65);
        continue;
      }
      const TVEZuDadosNFe& Nota = Notas[I];
      Registro += PreencheDireita(Nota.NumNFe, 15) + ValorEmCentavos(Nota.ValorNFe, 13) +
                  FormatDateTime("ddmmyyyy", Nota.EmissaoNFe) + PreencheEsquerda(Nota.ChaveNFe, 44);
    }
    Remessa.push_back(Registro + Brancos(153) + Sequencia(Remessa));
  }
}

void TVEZuBancoPine::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.assign(
      1, Utf8::Maiusculas("01REMESSA01" + PreencheDireita("COBRANCA", 15) +
                          PreencheDireita(C.CodigoCedente, 20) + PreencheDireita(C.Nome, 30) +
                          "643" + PreencheDireita("BANCO PINE", 15) + Data6(Boleto().Relogio()) +
                          Brancos(294) + "000001"));
}

void TVEZuBancoPine::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                            TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const bool UsaMensagem = Titulo.Instrucao1 == "94" || Titulo.Instrucao2 == "94";
  const bool ComMulta = Titulo.PercentualMulta > 0;
  std::string Multa = "0" + Zeros(13);
  if (ComMulta) {
    const bool ValorFixo = Titulo.CodigoMulta == cmValorFixo;
    Multa = (ValorFixo ? "1" : "2") +
            ZerosEsquerda(std::llround(Titulo.PercentualMulta * (ValorFixo ? 100 : 10000)), 13);
  }
  const std::string DiasMulta =
      ComMulta && Titulo.DataMulta > 0
          ? ZerosEsquerda(DiasEntre(Titulo.Vencimento(), Titulo.DataMulta), 2)
          : "00";
  const std::string DiasProtesto =
      Titulo.DataProtesto > 0
          ? ZerosEsquerda(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto), 2)
          : "00";
  const std::string Desconto = Titulo.ValorDesconto > Currency(0) && Titulo.DataDesconto > 0
                                   ? Data6(Titulo.DataDesconto)
                                   : Zeros(6);
  Remessa.push_back(Utf8::Maiusculas(
      "1" + std::string(C.TipoInscricao == pFisica ? "01" : "02") + PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) +
      PreencheDireita(C.CodigoCedente, 20) + PreencheDireita(Titulo.NumeroDocumento, 25) +
      MontaNossoNumeroRemessa400(Titulo) + Multa + DiasMulta + Brancos(2) + PegaCodigoEmissaoRemessa(Titulo) +
      PegaCodigoOcorrenciaRemessa(Titulo.Ocorrencia.Tipo) +
      PreencheDireita(Titulo.SeuNumero.empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero, 10) +
      Data6(Titulo.Vencimento()) + ValorEmCentavos(Titulo.ValorDocumento(), 13) + ZerosEsquerda(Numero, 3) + "00000" +
      PegaCodigoEspecieRemessa(Titulo.EspecieDoc) + (Titulo.Aceite == acSim ? "A" : "N") + Data6(Titulo.DataDocumento) +
      PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) + PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2) +
      ValorEmCentavos(Titulo.ValorMoraJuros, 13) + Desconto + ValorEmCentavos(Titulo.ValorDesconto, 13) +
      ValorEmCentavos(Titulo.ValorIOF, 13) + ValorEmCentavos(Titulo.ValorAbatimento, 13) +
      (S.Pessoa == pFisica ? "01" : "02") + PreencheEsquerda(SoDigitos(S.CNPJCPF), 14) +
      PreencheDireita(S.NomeSacado, 30) + Brancos(10) +
      PreencheDireita(EnderecoPine(S.Logradouro, S.Numero, S.Complemento), 40) + PreencheDireita(S.Bairro, 12) +
      PreencheEsquerda(SoDigitos(S.CEP), 8, U' ') + PreencheDireita(S.Cidade, 15) + PreencheDireita(S.UF, 2) +
      MontaMensagemOuAvalista(Titulo, UsaMensagem) + DiasProtesto + "0" + Sequencia(Remessa)));
  if (!Titulo.Mensagem.empty()) {
    if (const std::string Registro = MontaRegistroMensagem(Titulo, UsaMensagem); !Registro.empty())
      Remessa.push_back(Utf8::Maiusculas(Registro + Sequencia(Remessa)));
  }
  if (!CorrespondenteBradesco && !Utf8::Apara(Titulo.Sacado.SacadoAvalista.NomeAvalista).empty())
    Remessa.push_back(Utf8::Maiusculas(MontaRegistroAvalista(Titulo) + Sequencia(Remessa)));
  MontaRegistrosNFe(Titulo, Remessa);
}

void TVEZuBancoPine::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(393) + Sequencia(Remessa));
}
