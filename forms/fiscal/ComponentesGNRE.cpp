/*
 * Owns the GNRE component, its guide printout and the fiscal output built over that printout, and
 * lets the form use them through plain values. CriaComponentesGNRE sets the fixed defaults, then
 * ConfiguraComponentesGNRE applies the company's folders, services and certificate before an
 * operation. Sending and querying fill the component's own service objects, run them and copy
 * their answers out. The three objects are shared by all these functions, so settings and lists
 * stay from one call to the next unless a function replaces them.
 */
#include "forms/fiscal/ComponentesGNRE.h"

#include "Lib/printing/fiscal/SaidasFiscais.h"
#include "fiscal/gnre/GNREGuiaRL.h"
#include "fiscal/gnre/GNREWebServices.h"
#include "fiscal/gnre/VEZuGNRE.h"

// Saida is built from GNREGuia, so it must stay declared after it: members are constructed in this
// order and destroyed in reverse.
struct TComponentesGNRE {
  TVEZuGNRE GNRE;
  TVEZuGNREGuiaRL GNREGuia;
  TKvSaidaGnre Saida{GNREGuia};
};

// Defined here because the header only declares the struct, and delete needs the complete type to
// run the members' destructors.
void TLiberaComponentesGNRE::operator()(TComponentesGNRE* Componentes) const { delete Componentes; }

TComponentesGNREPtr CriaComponentesGNRE(const std::string& Credito) {
  TComponentesGNREPtr C(new TComponentesGNRE);
  C->GNRE.Configuracoes().Geral().AtribuiVersaoDF(ve200);
  C->GNRE.Configuracoes().Arquivos().SalvarApenasGNREProcessadas = true;
  // A starting value only: ConfiguraServicosDFe later puts the company's own state in its place.
  C->GNRE.Configuracoes().WebServices().AtribuiUF("SP");
  C->GNRE.AtribuiGNREGuia(&C->GNREGuia);
  TVEZuGNREGuiaRL& Guia = C->GNREGuia;
  Guia.TamanhoPapel = tpA4;
  Guia.NumCopias = 1;
  Guia.MostrarPreview = false;
  Guia.MostrarStatus = true;
  Guia.MargemSuperior = 0.8;
  Guia.MargemInferior = 0.8;
  Guia.MargemEsquerda = 0.6;
  Guia.MargemDireita = 0.51;
  Guia.Sistema = Credito;
  return C;
}

TVEZuGNRE& ComponenteGNRE(TComponentesGNRE& Componentes) { return Componentes.GNRE; }

TVEZuGNREGuiaRL& GuiaGNRE(TComponentesGNRE& Componentes) { return Componentes.GNREGuia; }

TKvSaidaFiscal& SaidaGNRE(TComponentesGNRE& Componentes) { return Componentes.Saida; }

void ConfiguraComponentesGNRE(TComponentesGNRE& Componentes, const TEmpresaDFe& Empresa,
                              const std::string& DiretorioGNRE, TdfTipoEmissao FormaEmissao,
                              bool CarregaCertificado, const TRelogioDFe& Relogio) {
  TConfiguracoesGNRE& C = Componentes.GNRE.Configuracoes();
  C.Geral().AtribuiVersaoDF(ve200);
  // Raises on an empty root or a folder that cannot be made, before any path is changed. A root of
  // "D:/GNRE" gives "D:/GNRE/Temp" for the three paths below.
  const std::string Pasta = PastaTrabalhoXML(DiretorioGNRE);
  C.Arquivos().AtribuiPathSalvar(Pasta);
  C.Arquivos().PathGNRE = Pasta;
  C.Arquivos().PathArqTXT = Pasta;
  C.Arquivos().AtribuiPathSchemas(PastaSchemasDFe(Empresa.DiretorioSchemas, "GNRE"));
  C.Geral().FormaEmissao = FormaEmissao;
  C.WebServices().Visualizar = false;
  ConfiguraServicosDFe(C, Empresa);
  // Comes last because it may raise for a missing or expired certificate; paths and services are
  // already set by then.
  ConfiguraCertificadoDFe(Componentes.GNRE, Empresa.SenhaCertificadoDigital, CarregaCertificado, Relogio);
}

std::string PastaTrabalhoGNRE(TComponentesGNRE& Componentes) {
  return Componentes.GNRE.Configuracoes().Arquivos().PathSalvar();
}

namespace {

// Copies the plain values into the component's guide field by field, so the form never needs the
// GNRE types.
void PreencheGuia(TGNRE& G, const TCamposGuiaGNRE& C) {
  G.tipoGnre = TipoGnreSimples;
  G.c01_UfFavorecida = C.UfFavorecida;
  G.c02_receita = C.Receita;
  G.c27_tipoIdentificacaoEmitente = C.Emitente.Tipo;
  G.c03_idContribuinteEmitente = C.Emitente.Documento;
  G.c28_tipoDocOrigem = C.TipoDocOrigem;
  G.c04_docOrigem = C.DocOrigem;
  G.c42_identificadorGuia = C.IdentificadorGuia;
  G.c26_produto = C.Produto;
  G.c06_valorPrincipal = C.Valor;
  // Principal and total take the same value: 150.00 goes out as 150.00 in both fields, with
  // nothing added between them.
  G.c10_valorTotal = C.Valor;
  G.c14_dataVencimento = C.Vencimento;
  G.c33_dataPagamento = C.Pagamento;
  G.c15_convenio = C.Convenio;
  G.c16_razaoSocialEmitente = C.RazaoSocialEmitente;
  G.c17_inscricaoEstadualEmitente = C.InscricaoEstadualEmitente;
  G.c18_enderecoEmitente = C.EnderecoEmitente;
  G.c19_municipioEmitente = C.MunicipioEmitente;
  G.c20_ufEnderecoEmitente = C.UfEmitente;
  G.c21_cepEmitente = C.CepEmitente;
  G.c22_telefoneEmitente = C.TelefoneEmitente;
  G.c34_tipoIdentificacaoDestinatario = C.Destinatario.Tipo;
  G.c35_idContribuinteDestinatario = C.Destinatario.Documento;
  G.c36_inscricaoEstadualDestinatario = C.InscricaoEstadualDestinatario;
  G.c37_razaoSocialDestinatario = C.RazaoSocialDestinatario;
  G.c38_municipioDestinatario = C.MunicipioDestinatario;
  G.c05_referencia.periodo = C.Periodo;
  G.c05_referencia.mes = C.Mes;
  G.c05_referencia.ano = C.Ano;
  G.c05_referencia.parcela = C.Parcela;
}

}  // namespace

TRespostaLoteGNRE EnviaGuiaGNRE(TComponentesGNRE& Componentes, const TCamposGuiaGNRE& Campos) {
  TVEZuGNRE& GNRE = Componentes.GNRE;
  // The component keeps its guides between calls, so without this a second send would carry the
  // earlier guide in its lot too.
  GNRE.Guias().Limpa();
  PreencheGuia(GNRE.Guias().AdicionaGuia().GNRE, Campos);
  GNRE.EnviaLote(false);
  const TWebServicesGNRE& Servicos = GNRE.WebServices();
  // The answer joins two services: the receipt number and its time come from sending the lot, the
  // code and description from asking for its result.
  return {.Ambiente = Servicos.RetRecepcao.ambiente,
          .Versao = Servicos.RetRecepcao.VersaoServico,
          .Codigo = Servicos.RetRecepcao.codigo,
          .Descricao = Servicos.RetRecepcao.descricao,
          .Recibo = Servicos.Recepcao.Recibo,
          .Recebimento = Servicos.Recepcao.dataHoraRecibo};
}

TRespostaConfigUFGNRE ConsultaConfigUFGNRE(TComponentesGNRE& Componentes, const std::string& UF, int Receita) {
  // A reference to the component's own query object, not a copy: Executa leaves its answer in the
  // same fields that are read below.
  TGNREConsultaUF& Consulta = Componentes.GNRE.WebServices().ConsultaUF;
  Consulta.UF = UF;
  Consulta.receita = Receita;
  Consulta.Executa();
  return {.Ambiente = Consulta.ambiente,
          .Versao = Consulta.VersaoServico,
          .Codigo = Consulta.codigo,
          .Descricao = Consulta.descricao,
          .UF = Consulta.UF,
          .ExigeUfFavorecida = Consulta.exigeUfFavorecida,
          .ExigeReceita = Consulta.exigeReceita};
}

bool CarregaGuiaImpressaoGNRE(TComponentesGNRE& Componentes, const std::string& Arquivo) {
  // Emptied before loading, so that guides of an earlier file cannot be printed when this one
  // gives none.
  Componentes.GNRE.GuiasRetorno().Limpa();
  const bool Carregada = Componentes.GNRE.GuiasRetorno().CarregaArquivoRetorno(Arquivo);
  TVEZuGNREGuiaRL& Guia = Componentes.GNREGuia;
  // Set even when the load failed. They replace the margins given at creation, and
  // ConfiguraComponentesGNRE does not bring those back.
  Guia.MargemSuperior = Guia.MargemInferior = Guia.MargemEsquerda = Guia.MargemDireita = 7;
  return Carregada;
}
