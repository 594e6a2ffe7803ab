/*
 * Builds the electronic service invoice record from the invoice, company, items and instalments
 * gathered in TDadosRps. PreencheRps runs four steps, each reading only that input and writing its
 * own section of the record: identification, service, parties and payment terms. The service step
 * also computes the amounts, adds the service item and joins the description text with the
 * complement. The provider and the environment select exceptions along the way, such as fixed
 * series or a test city code.
 */
#include "regras/servicos/PreencheRps.h"

#include "fiscal/core/DFeUtil.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"

using namespace NFSe;

namespace {

constexpr const char* SinaisDocumento = ",./-()";

// The record holds doubles, so sums and percentages are worked out in Currency first and converted
// last.
double Real(Currency Valor) { return static_cast<double>(Valor.ParaReal()); }

TnfseSimNao SimNao(bool Sim) { return Sim ? TnfseSimNao::snSim : TnfseSimNao::snNao; }

bool EmBranco(const std::string& Texto) { return Utf8::Apara(Texto).empty(); }

std::string DataRps(TDateTime Data) { return FormatDateTime("dd/mm/yyyy", Data); }

// Gives the series for the RPS identification only; SeriePrestacao is chosen apart from it. A
// provider without a case of its own gets "85", and for proISSNet the answer also depends on the
// environment.
std::string SerieIdentificacaoRps(TnfseProvedor Provedor, TdfTipoAmbiente Ambiente) {
  switch (Provedor) {
    case TnfseProvedor::proBetha:
    case TnfseProvedor::proISSDSF:
    case TnfseProvedor::proSiat:
      return "NF";
    case TnfseProvedor::proEquiplano:
    case TnfseProvedor::proNFSeBrasil:
      return "1";
    case TnfseProvedor::proISSNet:
      return Ambiente == taProducao ? "1" : "8";
    case TnfseProvedor::proSudoeste:
      return "E";
    case TnfseProvedor::proSystemPro:
      return "RPP";
    default:
      return "85";
  }
}

void PreencheIdentificacao(const TDadosRps& D, TNFSe& N) {
  const TNotaRps& F = D.Nota;
  // Only situation 1 looks at where the service is rendered. A code outside 1 to 4 leaves
  // SituacaoTrib as the record already had it.
  switch (F.SituacaoTributariaISS) {
    case 1:
      N.SituacaoTrib = F.ServicoNoMunicipio ? TSituacaoTrib::tsTributadaNoPrestador : TSituacaoTrib::tsTibutadaNoTomador;
      break;
    case 2: N.SituacaoTrib = TSituacaoTrib::tsIsenta; break;
    case 3: N.SituacaoTrib = TSituacaoTrib::tsImune; break;
    case 4: N.SituacaoTrib = TSituacaoTrib::tsNaoTributada; break;
    default: break;
  }
  N.Situacao = 0;
  N.Numero = F.CodigoRPS;
  const std::string Aparado = Utf8::Apara(F.CodigoRPS);
  // At most nine digits are let through because 999999999 fits a 32-bit int, while ten digits
  // could make std::stoi throw. An empty, longer or non-numeric code passes 0 to the generator.
  const bool Numerico = !Aparado.empty() && Aparado.find_first_not_of("0123456789") == std::string::npos &&
                        Aparado.size() <= 9;
  N.cNFSe = GeraCodigoNumericoAleatorio(Numerico ? std::stoi(Aparado) : 0, 8);
  N.SeriePrestacao = D.Provedor == TnfseProvedor::proISSDSF || D.Provedor == TnfseProvedor::proSiat ? "99" : F.SerieRPS;
  N.NumeroLote = D.NumeroLote;
  N.IdentificacaoRps.Numero = IntToTexto(StrToInteiro(F.CodigoRPS));
  N.IdentificacaoRps.Serie = SerieIdentificacaoRps(D.Provedor, D.Ambiente);
  N.IdentificacaoRps.Tipo = TTipoRps{};
  N.DataEmissao = F.DataEmissao;
  // The competence falls back to the issue date when the reference date is empty.
  N.Competencia = F.DataReferencia == 0 ? F.DataEmissao : F.DataReferencia;
  N.DataEmissaoRps = F.DataEmissaoRPS;
  N.NaturezaOperacao =
      D.Provedor == TnfseProvedor::proThema ? TnfseNaturezaOperacao::no51 : TnfseNaturezaOperacao::no1;
  // The range is checked before the cast, so a number outside the enumeration, such as -1, leaves
  // the field untouched instead of producing an invalid value.
  if (D.Empresa.RegimeEspecialTributacao >= 0 &&
      D.Empresa.RegimeEspecialTributacao <= static_cast<int>(TnfseRegimeEspecialTributacao::retOutros))
    N.RegimeEspecialTributacao = static_cast<TnfseRegimeEspecialTributacao>(D.Empresa.RegimeEspecialTributacao);
  N.OptanteSimplesNacional = SimNao(D.Empresa.SimplesNacional);
  N.IncentivadorCultural = TnfseSimNao::snNao;
  N.PercentualCargaTributaria = 0;
  N.ValorCargaTributaria = Real(F.ValorTotalImpostos);
  N.PercentualCargaTributariaMunicipal = N.ValorCargaTributariaMunicipal = 0;
  N.PercentualCargaTributariaEstadual = N.ValorCargaTributariaEstadual = 0;
  N.Producao = SimNao(D.Ambiente == taProducao);
  N.StatusRps = TStatusRPS::srNormal;
  N.OutrasInformacoes.clear();
}

// Amounts come from the invoice header, but the PIS and COFINS rates come from Item, the first
// item, and are 0 when it is null.
void PreencheValores(const TNotaRps& F, const TItemRps* Item, TValores& V) {
  // The discount is taken off here, which is why the discount fields below stay at zero: services
  // of 1000 with a discount of 50 give 950, and the calculation base repeats that 950.
  V.ValorServicos = Real(F.ValorServico - F.ValorTotalDesconto);
  V.ValorDeducoes = V.OutrasRetencoes = V.DescontoCondicionado = V.DescontoIncondicionado = 0;
  V.AliquotaPis = Item ? Real(Item->AliquotaPis) : 0;
  V.ValorPis = Real(F.ValorPisServico);
  V.AliquotaCofins = Item ? Real(Item->AliquotaCofins) : 0;
  V.ValorCofins = Real(F.ValorCofinsServico);
  V.ValorInss = Real(F.ValorInss);
  V.ValorIr = Real(F.ValorIrRetido);
  V.ValorCsll = Real(F.ValorCSLL);
  V.RetidoPis = SimNao(F.ValorPisRetido > Currency());
  V.RetidoCofins = SimNao(F.ValorCofinsRetido > Currency());
  // The amount decides, not the rate: a header with an INSS percentage but no INSS amount reports
  // rate 0 and not withheld.
  const auto Retencao = [](Currency Valor, Currency Percentual, double& Aliquota, TnfseSimNao& Retido) {
    const bool Ha = Valor > Currency();
    Aliquota = Ha ? Real(Percentual) : 0;
    Retido = SimNao(Ha);
  };
  Retencao(F.ValorInss, F.PercentualInss, V.AliquotaInss, V.RetidoInss);
  Retencao(F.ValorIrRetido, F.PercentualIR, V.AliquotaIr, V.RetidoIr);
  Retencao(F.ValorCSLL, F.PercentualCSLL, V.AliquotaCsll, V.RetidoCsll);
  V.BaseCalculo = V.ValorServicos;
  V.Aliquota = Real(F.PercentualIss);
  // The ISS goes into just one of the two fields. An ISS of 50 gives ValorIssRetido 50 and
  // ValorIss 0 when the customer withholds it, and the reverse otherwise.
  if (F.RetemIss) {
    V.ValorIssRetido = Real(F.ValorIss);
    V.IssRetido = TnfseSituacaoTributaria::stRetencao;
    V.ValorIss = 0;
  } else {
    V.ValorIssRetido = 0;
    V.IssRetido = TnfseSituacaoTributaria::stNormal;
    V.ValorIss = Real(F.ValorIss);
  }
  V.ValorLiquidoNfse = Real(F.TotalNotaSaida);
}

void PreencheItem(const TDadosRps& D, const TItemRps& I, TItemServicoCollectionItem& S) {
  const TNotaRps& F = D.Nota;
  S.Descricao = I.Descricao;
  S.CodServ = S.CodLCServ = S.ItemListaServico = F.CodigoServico;
  S.Unidade = I.Unidade;
  S.TipoUnidade = TUnidade::tuQtde;
  S.Quantidade = Real(I.Quantidade);
  S.ValorUnitario = Real(I.ValorUnitario);
  S.ValorTotal = Real(I.ValorTotal);
  // The item's base is net of its share of the discount. CSLL and income tax use this base, while
  // INSS below uses the full item total.
  const Currency Base = I.ValorTotal - I.DescontoProporcional;
  S.BaseCalculo = Real(Base);
  S.ValorDeducoes = S.ValorDesconto = S.Desconto = S.ValorReducao = 0;
  S.Aliquota = Real(F.PercentualIss);
  S.ValorISS = Real(I.ValorIss);
  // Unlike the invoice amounts, the item keeps its ISS in ValorISS even when it is withheld, and
  // repeats it here.
  S.ValorISSRetido = F.RetemIss ? Real(I.ValorIss) : 0;
  // Each withheld tax on its base, exact to the cent.
  const auto Retido = [](bool Ha, Currency Sobre, Currency Percentual, double& B, double& A, double& V) {
    B = Ha ? Real(Sobre) : 0;
    A = Ha ? Real(Percentual) : 0;
    V = Ha ? Real(Currency::Percentual(Percentual, Sobre, 2)) : 0;
  };
  // Here a rate other than zero is enough to compute the tax, whatever the header amount says. On
  // a total of 1000 with a discount share of 100, a 1% CSLL gives 9.00 on 900.
  Retido(F.PercentualCSLL != Currency(), Base, F.PercentualCSLL, S.BaseCalculoCsll, S.AliquotaCsll, S.ValorCsll);
  S.BaseCalculoPis = Real(I.BasePis);
  S.AliquotaPis = Real(I.AliquotaPis);
  S.ValorPis = Real(I.ValorPis);
  S.BaseCalculoCofins = Real(I.BaseCofins);
  S.AliquotaCofins = Real(I.AliquotaCofins);
  S.ValorCofins = Real(I.ValorCofins);
  // INSS also needs the item to be marked as subject to it. With the same item, 11% gives 110.00
  // on 1000.
  Retido(I.TributadoInss && F.PercentualInss != Currency(), I.ValorTotal, F.PercentualInss, S.BaseCalculoInss,
         S.AliquotaInss, S.ValorInss);
  Retido(F.PercentualIR != Currency(), Base, F.PercentualIR, S.BaseCalculoIrrf, S.AliquotaIrrf, S.ValorIrrf);
  S.Tributavel = TnfseSimNao::snNao;
  S.CodCnae = D.Empresa.CNAE;
  S.TributaMunicipioPrestador = D.Empresa.CodigoMunicipio == F.CodigoMunicipio ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  S.CodMunPrestacao = F.CodigoMunicipio;
}

void PreencheServico(const TDadosRps& D, TNFSe& N) {
  const TNotaRps& F = D.Nota;
  TDadosServico& S = N.Servico;
  S.ExigibilidadeISS = TnfseExigibilidadeISS{};
  S.ResponsavelRetencao = TnfseResponsavelRetencao{};
  // Only the service's city code is replaced in the test environment; MunicipioIncidencia below
  // still takes the company's own code.
  S.CodigoMunicipio = D.Provedor == TnfseProvedor::proISSDSF && D.Ambiente == taHomologacao
                          ? "999"
                          : D.Empresa.CodigoMunicipio;
  S.UFPrestacao = D.Empresa.SiglaEstado;
  S.CodigoPais = 1058;
  S.MunicipioIncidencia = static_cast<int32_t>(StrToInteiro(D.Empresa.CodigoMunicipio));
  // The Simples regime is tested before the place of service, so a Simples company gets tlgP
  // wherever the service is rendered. Other providers leave TipoLancamento unset here.
  if (D.Provedor == TnfseProvedor::proGeisWeb)
    S.TipoLancamento = D.Empresa.SimplesNacional ? TTipoLancamentoGeisWeb::tlgP
                       : F.ServicoNoMunicipio   ? TTipoLancamentoGeisWeb::tlgN
                                                : TTipoLancamentoGeisWeb::tlgT;
  S.ItemListaServico = F.CodigoServico;
  S.CodigoCnae = D.Empresa.CNAE;
  S.CodigoTributacaoMunicipio = F.CodigoTributacaoMunicipio;
  // Null without items: then no service item is added and the description text is the complement
  // alone.
  const TItemRps* Primeiro = D.Itens.empty() ? nullptr : &D.Itens.front();
  PreencheValores(F, Primeiro, S.Valores);
  std::string Texto;
  if (Primeiro) {
    PreencheItem(D, *Primeiro, S.ItemServico.AdicionaItem());
    Texto = Primeiro->Descricao;
    if (D.Itens.size() > 1) Texto += " - R$ " + Utf8::Apara(StrPicture(16, 2, Primeiro->ValorTotal.ParaReal())) + ")";
  }
  // Only the item's text is cleaned here. The complement already uses ";" as its line separator,
  // and cleaning it again would turn those into commas.
  S.Discriminacao = LimpaTextoDiscriminacao(Texto) + ComplementoDiscriminacao(D);
}

void PreenchePartes(const TDadosRps& D, TNFSe& N) {
  const TEmpresaRps& E = D.Empresa;
  TDadosPrestador& P = N.Prestador;
  P.IdentificacaoPrestador.CpfCnpj = RetiraCaracteres(E.CNPJ, SinaisDocumento);
  P.IdentificacaoPrestador.InscricaoMunicipal = RetiraCaracteres(E.CCM, SinaisDocumento);
  P.RazaoSocial = E.Nome;
  P.NomeFantasia = E.NomeReduz;
  P.cUF = E.CodigoIbgeUF;
  P.Endereco.Endereco = E.Endereco;
  P.Endereco.Numero = E.Numero;
  P.Endereco.Complemento = E.Complemento;
  P.Endereco.Bairro = E.Bairro;
  P.Endereco.CodigoMunicipio = E.CodigoMunicipio;
  P.Endereco.xMunicipio = E.Municipio;
  P.Endereco.UF = E.SiglaEstado;
  P.Endereco.CodigoPais = 1058;
  P.Endereco.xPais = "BRASIL";
  P.Endereco.CEP = RetiraCaracteres(E.CEP, SinaisDocumento);
  P.Contato.Telefone = RetiraCaracteres(E.Telefone, " ");
  P.Contato.Email = E.Email;

  const TNotaRps& F = D.Nota;
  TDadosTomador& T = N.Tomador;
  T.TomadorExterior = TnfseSimNao::snNao;
  // A person has only the CPF and the type written; the municipal and state registrations are
  // filled for companies alone.
  if (F.PessoaJuridica) {
    T.IdentificacaoTomador.CpfCnpj = F.CNPJ;
    T.IdentificacaoTomador.InscricaoMunicipal = F.InscricaoCCM;
    T.IdentificacaoTomador.InscricaoEstadual = F.InscEstadual;
    // Country 1 is the home country. It is tested first, so the city codes are compared only for a
    // domestic company.
    if (F.Pais != 1) {
      T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJforaPais;
      T.TomadorExterior = TnfseSimNao::snSim;
    } else {
      T.IdentificacaoTomador.Tipo =
          F.CodigoMunicipio == E.CodigoMunicipio ? TTipoPessoa::tpPJdoMunicipio : TTipoPessoa::tpPJforaMunicipio;
    }
  } else {
    T.IdentificacaoTomador.CpfCnpj = F.CPF;
    T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPF;
  }
  T.RazaoSocial = F.NomeCliente;
  T.Endereco.EnderecoInformado = "S";
  T.Endereco.TipoLogradouro.clear();
  T.Endereco.Endereco = F.Endereco;
  T.Endereco.Numero = F.Numero;
  T.Endereco.Complemento = F.Complemento;
  T.Endereco.TipoBairro = "BAIRRO";
  T.Endereco.Bairro = F.Bairro;
  T.Endereco.CodigoMunicipio = F.CodigoMunicipio;
  T.Endereco.xMunicipio = F.Cidade;
  T.Endereco.UF = F.UF;
  T.Endereco.CEP = RetiraCaracteres(F.CEP, SinaisDocumento);
  T.Endereco.CodigoPais = F.CodigoBacen;
  T.Endereco.xPais = F.NomePais;
  std::string Fone = RetiraCaracteres(F.Telefone, SinaisDocumento);
  // This provider takes the phone without its area code: 11987654321 becomes 987654321. Numbers of
  // another length are sent whole, since their first two characters may not be an area code.
  if (D.Provedor == TnfseProvedor::proSigep && (Fone.size() == 10 || Fone.size() == 11))
    Fone = RetiraCaracteres(Fone.substr(2), SinaisDocumento);
  T.Contato.Telefone = Fone;
  T.Contato.Email = D.Email;
  T.AtualizaTomador = TnfseSimNao::snNao;
}

void PreencheCondicaoPagamento(const TDadosRps& D, TNFSe& N) {
  TCondicaoPagamento& C = N.CondicaoPagamento;
  // The count is the one recorded on the last instalment, not the size of the list. Without
  // instalments it is 0, which gives cpAPrazo just as 2 or more does.
  C.QtdParcela = D.Parcelas.empty() ? 0 : D.Parcelas.back().QuantidadeParcelas;
  C.Condicao = C.QtdParcela == 1 ? TnfseCondicaoPagamento::cpAVista : TnfseCondicaoPagamento::cpAPrazo;
  for (const TParcelaRps& P : D.Parcelas) {
    TParcelasCollectionItem& Item = C.Parcelas.AdicionaItem();
    Item.Parcela = IntToTexto(P.Numero);
    Item.DataVencimento = P.Vencimento;
    Item.Valor = Real(P.Valor);
  }
}

}  // namespace

std::string LimpaTextoDiscriminacao(const std::string& Texto) {
  std::string R;
  const std::string T = Utf8::Apara(Texto);
  // One pass does both replacements, so the ";" written for a line break is never itself turned
  // into a comma. "A;B", a line break and "C" become "A,B;C", and a CR LF pair counts as one
  // break. Working byte by byte keeps UTF-8 intact, because these characters never occur inside a
  // multibyte sequence.
  for (size_t I = 0; I < T.size(); ++I) {
    const char C = T[I];
    if (C == ';') {
      R += ',';
    } else if (C == '\r') {
      R += ';';
      if (I + 1 < T.size() && T[I + 1] == '\n') ++I;
    } else if (C == '\n') {
      R += ';';
    } else {
      R += C;
    }
  }
  return R;
}

std::string ComplementoDiscriminacao(const TDadosRps& D) {
  const TNotaRps& F = D.Nota;
  // The leading ";" ends the item's line. Each part below adds its own separators, so order 123
  // followed by one due date reads ";Pedido de Compra: 123;;Vencimento: " and then the date.
  std::string R = ";";
  if (D.Empresa.PedidoCompraNaNFe && !EmBranco(F.PedidoCliente)) R += "Pedido de Compra: " + F.PedidoCliente + ";";
  if (!D.Parcelas.empty()) {
    R += D.Parcelas.size() == 1 ? ";Vencimento: " : ";Vencimentos: ";
    for (size_t I = 0; I < D.Parcelas.size(); ++I) R += (I ? ", " : "") + DataRps(D.Parcelas[I].Vencimento);
    const TParcelaRps& Unica = D.Parcelas.front();
    // The receipt is mentioned only for a single instalment already settled by the RPS issue date;
    // 0 means not settled.
    if (D.Parcelas.size() == 1 && Unica.Baixa != 0 && Unica.Baixa <= F.DataEmissaoRPS)
      R += ", recebido em " + DataRps(Unica.Baixa);
    R += ".";
  }
  // Messages made only of spaces count as blank here, so three such messages add no empty lines.
  if (EmBranco(F.MensagemAdicional) && EmBranco(F.MensagemFiscal) && EmBranco(F.MensagemCalculada)) return R;
  // The array sets the printed order: calculated, fiscal, then additional. Each message is cleaned
  // on its own before the ";" joins it.
  for (const std::string* M : {&F.MensagemCalculada, &F.MensagemFiscal, &F.MensagemAdicional})
    if (!M->empty()) R += ";" + LimpaTextoDiscriminacao(*M);
  return R;
}

// The steps do not depend on one another's output. Some fields are written only in certain cases
// and the item and instalment lists are not cleared first, so a record that was already filled can
// keep old values.
void PreencheRps(const TDadosRps& Dados, TNFSe& Nota) {
  PreencheIdentificacao(Dados, Nota);
  PreencheServico(Dados, Nota);
  PreenchePartes(Dados, Nota);
  PreencheCondicaoPagamento(Dados, Nota);
}
