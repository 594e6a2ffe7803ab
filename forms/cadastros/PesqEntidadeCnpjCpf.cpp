#include "forms/cadastros/PesqEntidadeCnpjCpf.h"

#include <exception>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/printing/KvImagens.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TConsultaDadosReceitaFederal, TForm, )
KV_DEFINE_CLASSE(TPesqEntidadeCnpjCpf, TForm, )

namespace {

constexpr size_t TamanhoNomeReduzido = 30;

TEdit* Resultado(TForm& Form, TDisposicao& Disposicao, const std::string& Nome, const std::string& Caption,
                 int Largura) {
  auto* E = Cria<TEdit>(Form, Nome);
  E->SetReadOnly(true);
  Disposicao.Campo(Caption, *E, Largura);
  return E;
}

bool SoAsteriscos(const std::string& Texto) {
  const std::string Aparado = Utf8::Apara(Texto);
  return !Aparado.empty() && Aparado.find_first_not_of('*') == std::string::npos;
}

bool SemDigitos(const std::string& Texto) { return Texto.find_first_of("0123456789") == std::string::npos; }

}  // namespace

// ---- The CNPJ query ----

TConsultaDadosReceitaFederal::TConsultaDadosReceitaFederal(TComponent* AOwner, const std::string& Documento)
    : TForm(AOwner) {
  SetName("ConsultaDadosReceitaFederal");
  SetCaption("Consulta de Dados na Receita Federal");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(620);
  Consulta.UrlServico = LeIniCliente("ConsultaCNPJ", "Url");

  TDisposicao Disposicao(*this, 110);
  EdDocumento = Cria<TKvEditCnpjCpf>(*this, "EdDocumento");
  EdDocumento->AtribuiDefault(Utf8::Tamanho(Documento) == 18 ? ecCnpj : ecCpf);
  EdDocumento->SetText(Documento);
  EdDocumento->SetReadOnly(true);
  Disposicao.Campo("Documento", *EdDocumento, 160);
  Disposicao.Linha();
  ImCaptcha = Cria<TImage>(*this, "ImCaptcha");
  Disposicao.Campo("", *ImCaptcha, 200);
  ImCaptcha->SetHeight(60);
  BtnAtualizaCaptcha = Botao(*this, "BtnAtualizaCaptcha", "Atualizar Captcha");
  Disposicao.Campo("", *BtnAtualizaCaptcha, 130);
  Disposicao.Linha();
  EdCaptcha = Cria<TKvEditChar>(*this, "EdCaptcha");
  EdCaptcha->Kovra()->SetObrigatorio(true);
  Disposicao.Campo("Captcha", *EdCaptcha, 120);
  BtnConsulta = Botao(*this, "BtnConsulta", "Consulta na Receita");
  Disposicao.Campo("", *BtnConsulta, 140);
  Disposicao.Linha();
  EdRazaoSocial = Resultado(*this, Disposicao, "EdRazaoSocial", "Razão Social", 380);
  EdAbertura = Resultado(*this, Disposicao, "EdAbertura", "Abertura", 80);
  Disposicao.Linha();
  EdFantasia = Resultado(*this, Disposicao, "EdFantasia", "Fantasia", 380);
  Disposicao.Linha();
  EdEndereco = Resultado(*this, Disposicao, "EdEndereco", "Endereço", 300);
  EdNumero = Resultado(*this, Disposicao, "EdNumero", "Número", 60);
  Disposicao.Linha();
  EdComplemento = Resultado(*this, Disposicao, "EdComplemento", "Complemento", 200);
  EdBairro = Resultado(*this, Disposicao, "EdBairro", "Bairro", 160);
  Disposicao.Linha();
  EdCidade = Resultado(*this, Disposicao, "EdCidade", "Município", 200);
  EdUF = Resultado(*this, Disposicao, "EdUF", "UF", 30);
  EdCEP = Resultado(*this, Disposicao, "EdCEP", "CEP", 80);
  Disposicao.Linha();
  EdSituacao = Resultado(*this, Disposicao, "EdSituacao", "Situação", 200);
  Disposicao.Linha();
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma");
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela");
  Disposicao.Campo("", *BtnConfirma, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  SetClientHeight(Disposicao.Altura());
  BtnCancela->SetCancel(true);

  BtnAtualizaCaptcha->OnClick = [this](TComponent*) { AtualizaCaptcha(); };
  BtnConsulta->OnClick = [this](TComponent*) { Consultar(); };
  BtnConfirma->OnClick = [this](TComponent*) {
    if (!ValidaCamposObrigatorios(*this)) return;
    FConfirmado = !Utf8::Apara(Consulta.RazaoSocial).empty();
    SetModalResult(mrOk);
  };
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  OnShow = [this](TComponent*) { AtualizaCaptcha(); };
}

void TConsultaDadosReceitaFederal::AtualizaCaptcha() {
  EdCaptcha->SetText("");
  try {
    std::string Imagem;
    Consulta.BaixaCaptcha(Imagem);
    std::unique_ptr<TBitmap> Lida = BitmapDeImagem(Imagem);
    *ImCaptcha->Picture() = Lida ? std::move(*Lida) : TBitmap();
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  if (EdCaptcha->CanFocus()) FocusControl(EdCaptcha);
}

void TConsultaDadosReceitaFederal::Consultar() {
  if (!ValidaCamposObrigatorios(*this)) return;
  try {
    Consulta.Consulta(EdDocumento->Text(), EdCaptcha->Text(), true);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    return;
  }
  EdRazaoSocial->SetText(Consulta.RazaoSocial);
  EdAbertura->SetText(Consulta.Abertura == 0 ? std::string() : DataParaTexto(true, Consulta.Abertura));
  EdFantasia->SetText(Consulta.Fantasia);
  EdEndereco->SetText(Consulta.Endereco);
  EdNumero->SetText(Consulta.Numero);
  EdComplemento->SetText(Consulta.Complemento);
  EdBairro->SetText(Consulta.Bairro);
  EdCidade->SetText(Consulta.Cidade);
  EdUF->SetText(Consulta.UF);
  EdCEP->SetText(Consulta.CEP);
  EdSituacao->SetText(Consulta.Situacao);
  if (BtnConfirma->CanFocus()) FocusControl(BtnConfirma);
}

bool AbreConsultaDadosReceitaFederal(TComponent* Dono, const std::string& Documento, std::string& RazaoSocial,
                                     std::string& Cep, std::string& Estado, std::string& Municipio,
                                     std::string& Bairro, std::string& Complemento, std::string& Numero,
                                     std::string& Endereco, std::string& Fantasia) {
  std::unique_ptr<TConsultaDadosReceitaFederal> Dialogo(new TConsultaDadosReceitaFederal(Dono, Documento));
  Dialogo->ShowModal();
  if (Dialogo->ModalResult() != mrOk || !Dialogo->Confirmado()) return false;
  const TVEZuConsultaCNPJ& C = Dialogo->Consulta;
  RazaoSocial = C.RazaoSocial;
  Cep = C.CEP;
  Estado = C.UF;
  Municipio = C.Cidade;
  Bairro = C.Bairro;
  Complemento = SoAsteriscos(C.Complemento) ? std::string() : C.Complemento;
  Numero = C.Numero;
  Endereco = C.Endereco;
  Fantasia = Utf8::Apara(C.Fantasia).empty() || SoAsteriscos(C.Fantasia)
                 ? Utf8::Copia(C.RazaoSocial, 0, TamanhoNomeReduzido)
                 : C.Fantasia;
  return true;
}

// ---- The search by document ----

TPesqEntidadeCnpjCpf::TPesqEntidadeCnpjCpf(TComponent* AOwner, const std::string& Tipo)
    : TForm(AOwner), FTipo(Tipo) {
  SetName("PesqEntidadeCnpjCpf");
  SetCaption("Pesquisa Entidade Pelo Cnpj/Cpf");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(470);
  ShCPesquisa.ParentConnection = &DMClient()->SCGeralLoja;
  ShCPesquisa.ChildName = "DMPesqEntidadeCnpjCpf";
  cdsPesqEntidadeCnpjCpf.RemoteServer = &ShCPesquisa;
  cdsPesqEntidadeCnpjCpf.ProviderName = "dspPesqEntidadeCnpjCpf";

  TDisposicao Disposicao(*this, 70);
  EdCnpjCpf = Cria<TKvEditCnpjCpf>(*this, "EdCnpjCpf");
  // The caption follows the edit's mode.
  EdCnpjCpf->Kovra()->AtribuiLabelAssociado(Disposicao.Campo("C.N.P.J.", *EdCnpjCpf, 160));
  BtnPesquisa = Botao(*this, "BtnPesquisa", "Pesquisa");
  Disposicao.Campo("", *BtnPesquisa, 90);
  BtnReceita = Botao(*this, "BtnReceita", "Consulta na Receita Federal");
  Disposicao.Campo("", *BtnReceita, 190);
  Disposicao.Linha();
  LbLocalizado = Cria<TLabel>(*this, "LbLocalizado");
  Disposicao.Campo("", *LbLocalizado, 120);
  LbEntidade = Cria<TLabel>(*this, "LbEntidade");
  Disposicao.Campo("", *LbEntidade, 300);
  Disposicao.Linha();
  auto Caixa = [&](const char* Nome, const char* Caption) {
    auto* C = Cria<TCheckBox>(*this, Nome);
    C->SetCaption(Caption);
    C->SetEnabled(false);
    Disposicao.Campo("", *C, 100);
    return C;
  };
  CkCliente = Caixa("CkCliente", "Cliente");
  CkFornecedor = Caixa("CkFornecedor", "Fornecedor");
  CkTransportadora = Caixa("CkTransportadora", "Transportadora");
  CkDespesa = Caixa("CkDespesa", "Despesa");
  Disposicao.Linha();
  BtnConfirma = Botao(*this, "BtnConfirma", "Confirma");
  BtnCancela = Botao(*this, "BtnCancela", "Cancela");
  Disposicao.Campo("", *BtnConfirma, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  SetClientHeight(Disposicao.Altura());
  BtnConfirma->SetDefault(true);
  BtnCancela->SetCancel(true);

  // A customer starts as the store says; the others as companies.
  const bool Juridico = Tipo != "C" || CampoConfiguracaoLoja("ClienteDefaultJuridico").AsString() == "S";
  EdCnpjCpf->AtribuiDefault(Juridico ? ecCnpj : ecCpf);
  auto Modo = [this] { BtnReceita->SetEnabled(EdCnpjCpf->ModoCnpjCpf() == ecCnpj); };
  Modo();
  // 9 and Enter switch the mode.
  EdCnpjCpf->OnKeyPress = [Modo](TComponent*, char32_t&) { Modo(); };
  EdCnpjCpf->OnExit = [this, Modo](TComponent*) {
    Modo();
    if (FTemResultado && EdCnpjCpf->Text() != FPesquisado) LimpaResultado();
  };
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  BtnReceita->OnClick = [this](TComponent*) { ConsultaReceita(); };
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  SetActiveControl(EdCnpjCpf);
}

void TPesqEntidadeCnpjCpf::LimpaResultado() {
  FTemResultado = false;
  FPesquisado.clear();
  cdsPesqEntidadeCnpjCpf.Close();
  LbLocalizado->SetCaption("");
  LbEntidade->SetCaption("");
  for (TCheckBox* C : {CkCliente, CkFornecedor, CkTransportadora, CkDespesa}) C->SetChecked(false);
}

void TPesqEntidadeCnpjCpf::Pesquisa() {
  if (!ValidaCamposObrigatorios(*this)) return;
  LimpaResultado();
  const std::string Texto = EdCnpjCpf->Text();
  if (SemDigitos(Texto)) return;
  TKvClientDataSet& Q = cdsPesqEntidadeCnpjCpf;
  Q.FetchParams();
  // As the document checks see the scope: the company's rows and its group's.
  const TKvAmbiente& A = KvAmbiente();
  Q.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(A.PkEmpresa());
  Q.Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  const bool Cnpj = EdCnpjCpf->ModoCnpjCpf() == ecCnpj;
  Q.Params.ParamByName("CNPJ").Value = Cnpj ? TValor::Texto(Texto) : TValor();
  Q.Params.ParamByName("CPF").Value = Cnpj ? TValor() : TValor::Texto(Texto);
  Q.Abre();
  FTemResultado = true;
  FPesquisado = Texto;
  if (Q.IsEmpty()) {
    LbLocalizado->SetCaption("Não localizado.");
  } else {
    LbLocalizado->SetCaption("Localizado.");
    LbEntidade->SetCaption(Q.FieldByName("Codigo").AsString() + " - " + Q.FieldByName("Nome").AsString());
    CkCliente->SetChecked(Q.FieldByName("Cliente").AsString() == "S");
    CkFornecedor->SetChecked(Q.FieldByName("Fornecedor").AsString() == "S");
    CkTransportadora->SetChecked(Q.FieldByName("Transportadora").AsString() == "S");
    CkDespesa->SetChecked(Q.FieldByName("Despesa").AsString() == "S");
  }
  if (BtnConfirma->CanFocus()) FocusControl(BtnConfirma);
}

void TPesqEntidadeCnpjCpf::ConsultaReceita() {
  if (EdCnpjCpf->ModoCnpjCpf() != ecCnpj || !ValidaCamposObrigatorios(*this)) return;
  TDadosReceitaFederal D;
  if (!AbreConsultaDadosReceitaFederal(this, EdCnpjCpf->Text(), D.RazaoSocial, D.CEP, D.UF, D.Cidade, D.Bairro,
                                       D.Complemento, D.Numero, D.Endereco, D.Fantasia))
    return;
  D.CodigoIbge = DMKovraLoja()->CodigoIbgePorCep(D.CEP);
  FDados = D;
  Confirma();
}

void TPesqEntidadeCnpjCpf::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  // What was typed is what is answered: an unsearched document is searched.
  if (!SemDigitos(EdCnpjCpf->Text()) && (!FTemResultado || FPesquisado != EdCnpjCpf->Text())) Pesquisa();
  SetModalResult(mrOk);
}

int TPesqEntidadeCnpjCpf::Pk() const {
  const TKvClientDataSet& Q = cdsPesqEntidadeCnpjCpf;
  return FTemResultado && Q.Active() && !Q.IsEmpty() ? Q.FieldByName("Pk").AsInteger() : 0;
}

bool TPesqEntidadeCnpjCpf::TemPapel() const {
  if (Pk() == 0) return false;
  if (FTipo == "C") return CkCliente->Checked();
  if (FTipo == "T") return CkTransportadora->Checked();
  return CkFornecedor->Checked() || CkDespesa->Checked();
}

bool AbrePesqEntidadeCnpjCpf(TComponent* Dono, const std::string& Tipo, std::string& Documento,
                             TDadosReceitaFederal& Dados, bool& TemPapel, int& Pk) {
  std::unique_ptr<TPesqEntidadeCnpjCpf> Dialogo(new TPesqEntidadeCnpjCpf(Dono, Tipo));
  Dialogo->ShowModal();
  if (Dialogo->ModalResult() != mrOk) return false;
  Documento = Dialogo->Documento();
  Dados = Dialogo->DadosReceita();
  TemPapel = Dialogo->TemPapel();
  Pk = Dialogo->Pk();
  return true;
}
