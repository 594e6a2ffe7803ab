#include "boleto/banks/Pine.h"


#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Bradesco.h"
#include "boleto/banks/EspeciesCnab.h"
#include "boleto/banks/TabelaOcorrencias.h"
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
    .DigitoNossoNumeroComP = true,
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

constexpr TComandoRemessa ComandosPine[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaProtestar, 9},
    {toRemessaSustarProtesto, 18},
    {toRemessaNaoProtestar, 10},
    {toRemessaAlterarValorTitulo, 47},
};

constexpr TEspecieCnab EspeciesPine[] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RE", "05"},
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
  return ZerosEsquerda(CodigoDoComando({ComandosPine}, Tipo), 2);
}

std::string TVEZuBancoPine::PegaCodigoEspecieRemessa(const std::string& Especie) {
  const std::string Aparada = Utf8::Apara(Especie);
  const char* Codigo = CodigoDaEspecie({EspeciesPine}, Aparada);
  return Codigo ? Codigo : Aparada;
}

const std::string& TVEZuBancoPine::MontaMensagemOuAvalista(const TVEZuTitulo& Titulo,
                                                           bool UsaMensagem) {
  static const std::string Nenhuma;
  if (!UsaMensagem) return Titulo.Sacado.SacadoAvalista.NomeAvalista;
  return Titulo.Mensagem.empty() ? Nenhuma : Titulo.Mensagem[0];
}

std::string TVEZuBancoPine::MontaRegistroMensagem(const TVEZuTitulo& Titulo, bool UsaMensagem,
                                                  size_t Sequencia) {
  std::string Linhas;
  for (size_t I = UsaMensagem ? 1 : 0; I < Titulo.Mensagem.size() && I < 5; ++I)
    Linhas += PreencheDireita(Titulo.Mensagem[I], 69);
  if (Linhas.empty()) return {};
  using enum TFormatoCnab;
  return MontaRegistroCnab(400, {
      {1, 2, Alfa, "20"},
      {3, 345, Alfa, Linhas},
      {348, 47, Alfa},
      {395, 6, Inteiro, Sequencia},
  });
}

std::string TVEZuBancoPine::MontaRegistroAvalista(const TVEZuTitulo& Titulo, size_t Sequencia) {
  const TVEZuSacadoAvalista& A = Titulo.Sacado.SacadoAvalista;
  using enum TFormatoCnab;
  return MontaRegistroCnab(400, {
      {1, 1, Alfa, "5"},
      {2, 120, Alfa},
      {122, 2, Alfa, A.Pessoa != pFisica ? "02" : "01"},
      {124, 14, Digitos, A.CNPJCPF},
      {138, 40, Alfa, EnderecoPine(A.Logradouro, A.Numero, A.Complemento)},
      {178, 12, Alfa, A.Bairro},
      {190, 8, Digitos, A.CEP},
      {198, 15, Alfa, A.Cidade},
      {213, 2, Alfa, A.UF},
      {215, 180, Alfa},
      {395, 6, Inteiro, Sequencia},
  });
}

namespace {

// An invoice entry of 80 characters; past the last invoice, blanks and zeros.
std::string EntradaNotaPine(const TVEZuListadeNFes& Notas, size_t Indice) {
  if (Indice >= Notas.size()) return Brancos(15) + Zeros(65);
  const TVEZuDadosNFe& Nota = Notas[Indice];
  using enum TFormatoCnab;
  return MontaRegistroCnab(80, {
      {1, 15, Alfa, Nota.NumNFe},
      {16, 13, Valor, Nota.ValorNFe},
      {29, 8, DataLonga, Nota.EmissaoNFe},
      {37, 44, Numerico, Nota.ChaveNFe},
  });
}

}  // namespace

void TVEZuBancoPine::MontaRegistrosNFe(const TVEZuTitulo& Titulo,
                                       TVEZuRemessa Remessa) {
  const TVEZuListadeNFes& Notas = Titulo.ListaDadosNFe;
  using enum TFormatoCnab;
  for (size_t Inicio = 0; Inicio < Notas.size(); Inicio += 3)
    Remessa.push_back(MontaRegistroCnab(400, {
        {1, 1, Alfa, "4"},
        {2, 80, Alfa, EntradaNotaPine(Notas, Inicio)},
        {82, 80, Alfa, EntradaNotaPine(Notas, Inicio + 1)},
        {162, 80, Alfa, EntradaNotaPine(Notas, Inicio + 2)},
        {242, 153, Alfa},
        {395, 6, Inteiro, Remessa.size() + 1},
    }));
}

void TVEZuBancoPine::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  using enum TFormatoCnab;
  Remessa.assign(1, Utf8::Maiusculas(MontaRegistroCnab(400, InicioCabecalho400(), {
      {27, 20, Alfa, C.CodigoCedente},
      {47, 30, Alfa, C.Nome},
      {77, 3, Alfa, "643"},
      {80, 15, Alfa, "BANCO PINE"},
      {95, 6, Data, Boleto().Relogio()},
      {101, 294, Alfa},
      {395, 6, Inteiro, 1},
  })));
}

void TVEZuBancoPine::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                            TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const bool UsaMensagem = Titulo.Instrucao1 == "94" || Titulo.Instrucao2 == "94";
  const bool ComMulta = Titulo.PercentualMulta > Currency(0);
  const bool MultaEmValor = Titulo.CodigoMulta == cmValorFixo;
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
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, {
      {1, 1, Alfa, "1"},
      {2, 2, Alfa, C.TipoInscricao == pFisica ? "01" : "02"},
      {4, 14, Digitos, C.CNPJCPF()},
      {18, 20, Alfa, C.CodigoCedente},
      {38, 25, Alfa, Titulo.NumeroDocumento},
      {63, 27, Alfa, MontaNossoNumeroRemessa400(Titulo)},
      {90, 1, Alfa, !ComMulta ? "0" : MultaEmValor ? "1" : "2"},
      {91, 13, Inteiro, ComMulta ? InteiroArredondadoAcima(Titulo.PercentualMulta, MultaEmValor ? 2 : 4) : 0},
      {104, 2, Alfa, DiasMulta},
      {106, 2, Alfa},
      {108, 1, Alfa, PegaCodigoEmissaoRemessa(Titulo)},
      {109, 2, Alfa, PegaCodigoOcorrenciaRemessa(Titulo.Ocorrencia.Tipo)},
      {111, 10, Alfa, Titulo.SeuNumero.empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero},
      {121, 6, Data, Titulo.Vencimento()},
      {127, 13, Valor, Titulo.ValorDocumento()},
      {140, 3, Inteiro, Numero},
      {143, 5, Alfa, "00000"},
      {148, 2, Alfa, PegaCodigoEspecieRemessa(Titulo.EspecieDoc)},
      {150, 1, Alfa, Titulo.Aceite == acSim ? "A" : "N"},
      {151, 6, Data, Titulo.DataDocumento},
      {157, 2, Numerico, Utf8::Apara(Titulo.Instrucao1)},
      {159, 2, Numerico, Utf8::Apara(Titulo.Instrucao2)},
      {161, 13, Valor, Titulo.ValorMoraJuros},
      {174, 6, Alfa, Desconto},
      {180, 13, Valor, Titulo.ValorDesconto},
      {193, 13, Valor, Titulo.ValorIOF},
      {206, 13, Valor, Titulo.ValorAbatimento},
      {219, 2, Alfa, S.Pessoa == pFisica ? "01" : "02"},
      {221, 14, Digitos, S.CNPJCPF},
      {235, 30, Alfa, S.NomeSacado},
      {265, 10, Alfa},
      {275, 40, Alfa, EnderecoPine(S.Logradouro, S.Numero, S.Complemento)},
      {315, 12, Alfa, S.Bairro},
      {327, 8, Numerico, SoDigitos(S.CEP), U' '},
      {335, 15, Alfa, S.Cidade},
      {350, 2, Alfa, S.UF},
      {352, 40, Alfa, MontaMensagemOuAvalista(Titulo, UsaMensagem)},
      {392, 2, Alfa, DiasProtesto},
      {394, 1, Alfa, "0"},
      {395, 6, Inteiro, Remessa.size() + 1},
  });
  if (!Titulo.Mensagem.empty()) {
    if (const std::string Registro = MontaRegistroMensagem(Titulo, UsaMensagem, Remessa.size() + 1);
        !Registro.empty())
      Remessa.AcrescentaMaiusculasLatinas(Registro);
  }
  if (!CorrespondenteBradesco && !Utf8::Apara(Titulo.Sacado.SacadoAvalista.NomeAvalista).empty())
    Remessa.AcrescentaMaiusculasLatinas(MontaRegistroAvalista(Titulo, Remessa.size() + 1));
  MontaRegistrosNFe(Titulo, Remessa);
}
